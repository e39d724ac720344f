#include "AAX_CString.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace
{
const char* textOrEmpty (const char* text)
{
    return text != nullptr ? text : "";
}

bool isDigit (char c)
{
    return c >= '0' && c <= '9';
}

// The length of the number at the start of text: digits with an optional point and fraction (at least one digit),
// then an optional exponent, which counts only when digits follow its sign. Zero when there is no number.
size_t numberLength (const char* text)
{
    size_t length = 0;
    size_t digits = 0;

    while (isDigit (text[length]))
        ++length, ++digits;

    if (text[length] == '.')
    {
        ++length;

        while (isDigit (text[length]))
            ++length, ++digits;
    }

    if (digits == 0)
        return 0;

    if (text[length] == 'e' || text[length] == 'E')
    {
        size_t exponentEnd = length + 1;

        if (text[exponentEnd] == '+' || text[exponentEnd] == '-')
            ++exponentEnd;

        if (isDigit (text[exponentEnd]))
        {
            while (isDigit (text[exponentEnd]))
                ++exponentEnd;

            length = exponentEnd;
        }
    }

    return length;
}
} // namespace

AAX_CString::AAX_CString (const char* other) : text (textOrEmpty (other)) {}

AAX_CString::AAX_CString (const AAX_IString& other) : text (textOrEmpty (other.Get())) {}

AAX_CString& AAX_CString::operator= (const AAX_CString& other)
{
    if (&other != this)
        text = other.text;

    return *this;
}

uint32_t AAX_CString::Length() const
{
    return static_cast<uint32_t> (text.size());
}

uint32_t AAX_CString::MaxLength() const
{
    return 0xFFFFFFFEu;
}

const char* AAX_CString::Get() const
{
    return text.c_str();
}

void AAX_CString::Set (const char* other)
{
    text = textOrEmpty (other);
}

AAX_IString& AAX_CString::AssignText (const char* other)
{
    Set (other);
    return *this;
}

AAX_IString& AAX_CString::Assign (const AAX_IString& other)
{
    if (&other != this)
        text = textOrEmpty (other.Get());

    return *this;
}

void AAX_CString::Clear()
{
    text.clear();
}

void AAX_CString::Erase (uint32_t position, uint32_t count)
{
    text.erase (position, count);
}

void AAX_CString::AppendNumber (double number)
{
    // Room for the largest double written out in full with three decimals.
    char digits[400];
    const auto result = std::to_chars (digits, digits + sizeof (digits), number, std::chars_format::fixed, 3);
    text.append (digits, result.ptr);
}

bool AAX_CString::ToDouble (double* outNumber) const
{
    if (outNumber == nullptr)
        return false;

    const char* position = text.c_str();

    while (std::isspace (static_cast<unsigned char> (*position)))
        ++position;

    const bool negative = *position == '-';

    if (*position == '+' || *position == '-')
        ++position;

    // from_chars is locale-independent but accepts neither leading white space nor a plus sign.
    const size_t length = numberLength (position);
    double number = 0.0;

    if (length == 0 || std::from_chars (position, position + length, number).ec != std::errc())
    {
        *outNumber = 0.0;
        return false;
    }

    *outNumber = negative ? -number : number;
    return true;
}

bool AAX_CString::operator!= (const char* other) const
{
    return std::strcmp (text.c_str(), textOrEmpty (other)) != 0;
}
