#include "CommaLocale.h"

#include "AAX_CString.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <stdexcept>
#include <string>

namespace
{
// Another implementation of the string interface, holding raw bytes that may include a NUL.
class RawString : public AAX_IString
{
public:
    // The pointer is stored, not copied, so the bytes must outlive the object. Every use here
    // passes a literal or null.
    explicit RawString (const char* bytes) : text (bytes) {}

    // Answering 0 for both lengths means a copy that comes back as "ab" must have read the text
    // through Get, not taken these values.
    uint32_t Length() const override { return 0; }
    uint32_t MaxLength() const override { return 0; }
    const char* Get() const override { return text; }
    // The setters do nothing. The tests only read a RawString.
    void Set (const char*) override {}
    AAX_IString& AssignText (const char*) override { return *this; }
    AAX_IString& Assign (const AAX_IString&) override { return *this; }

private:
    const char* text;
};

TEST (AAX_CString, NullTextGivesAnEmptyString)
{
    const AAX_CString fromNull (static_cast<const char*> (nullptr));
    EXPECT_EQ (fromNull.Length(), 0u);
    // Built from null, Get still returns a real empty text rather than a null pointer.
    ASSERT_NE (fromNull.Get(), nullptr);
    EXPECT_STREQ (fromNull.Get(), "");

    AAX_CString set ("gain");
    set.Set (nullptr);
    EXPECT_STREQ (set.Get(), "");

    AAX_CString assigned ("gain");
    assigned.AssignText (nullptr);
    EXPECT_STREQ (assigned.Get(), "");

    // A RawString whose Get answers null is also read as empty text.
    const RawString nullRaw (nullptr);
    EXPECT_STREQ (AAX_CString (nullRaw).Get(), "");
}

TEST (AAX_CString, MaxLengthIsFixed)
{
    EXPECT_EQ (AAX_CString().MaxLength(), 0xFFFFFFFEu);
    EXPECT_EQ (AAX_CString ("some text").MaxLength(), 0xFFFFFFFEu);
}

TEST (AAX_CString, AssignCopiesUpToTheFirstNul)
{
    const RawString other ("ab\0cd");
    AAX_CString text ("previous");

    text.Assign (other);

    // The length is 2, not 8, so "previous" is replaced entirely rather than overwritten in place.
    EXPECT_EQ (text.Length(), 2u);
    EXPECT_STREQ (text.Get(), "ab");
    EXPECT_STREQ (AAX_CString (other).Get(), "ab");
}

TEST (AAX_CString, CopiesAreDeepAndSelfAssignmentKeepsTheText)
{
    AAX_CString original ("drive");
    const AAX_CString copy (original);
    original.Set ("mix");

    EXPECT_STREQ (copy.Get(), "drive");

    AAX_CString& alias = original;
    // Assigning through a reference to itself, by operator and by Assign, must leave "mix" intact.
    original = alias;
    original.Assign (alias);
    EXPECT_STREQ (original.Get(), "mix");
}

TEST (AAX_CString, ComparisonWithTextComparesCharactersNotPointers)
{
    const AAX_CString name ("Gain 1");
    const std::string sameText = "Gain 1";

    // sameText's buffer is at a different address from the literal in name, so false here shows
    // that characters are compared.
    EXPECT_FALSE (name != sameText.c_str());
    EXPECT_TRUE (name != "Gain 2");
    EXPECT_TRUE (name != "Gain");
    // An empty string counts as equal to null text, while a non-empty one differs from it.
    EXPECT_FALSE (AAX_CString() != nullptr);
    EXPECT_TRUE (name != nullptr);
}

TEST (AAX_CString, EraseRemovesARangeAndRefusesAPositionPastTheEnd)
{
    AAX_CString text ("abcdef");
    // Erase takes a start and a count: from "abcdef", start 1 and count 2 remove "bc".
    text.Erase (1, 2);
    EXPECT_STREQ (text.Get(), "adef");

    // A start equal to the length (4) is allowed and removes nothing.
    text.Erase (4, 3);
    EXPECT_STREQ (text.Get(), "adef");

    // A count past the end is clamped: starting at 2, only "ef" is removed.
    text.Erase (2, 100);
    EXPECT_STREQ (text.Get(), "ad");

    // Start 3 is past the length of 2, so Erase throws and the text stays as it was.
    EXPECT_THROW (text.Erase (3, 1), std::out_of_range);
    EXPECT_STREQ (text.Get(), "ad");
}

struct AppendCase
{
    const char* before;
    double number;
    const char* after;
};

// Gives each row a readable label in failure output. Ten digits of precision show 1234.5678 in
// full.
void PrintTo (const AppendCase& row, std::ostream* stream)
{
    *stream << ::testing::PrintToString (std::string (row.before)) << " and " << std::setprecision (10) << row.number
            << " give " << ::testing::PrintToString (std::string (row.after));
}

// -0.0004 rounds to zero but keeps its sign as "-0.000", and 1e9 is written out in fixed notation
// rather than as an exponent.
const AppendCase appendCases[] = {
    {"", 0.0005, "0.001"},       {"x", 2.0, "x2.000"}, {"", 0.5, "0.500"},      {"", -2.0, "-2.000"},
    {"", 1234.5678, "1234.568"}, {"", 0.0, "0.000"},   {"", -0.0004, "-0.000"}, {"", 1e9, "1000000000.000"},
};

class AppendNumber : public ::testing::TestWithParam<AppendCase>
{
};

TEST_P (AppendNumber, ThreeDecimalsAppended)
{
    AAX_CString text (GetParam().before);
    text.AppendNumber (GetParam().number);
    EXPECT_STREQ (text.Get(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P (Numbers, AppendNumber, ::testing::ValuesIn (appendCases));

TEST (AAX_CString, NumbersIgnoreACommaLocale)
{
    AAX_CString text;
    double parsed = 0.0;
    bool read = false;
    bool active = false;

    {
        // The work happens while commaLocale is alive, and the checks run only after the scope has
        // closed.
        const CommaLocale commaLocale;
        active = commaLocale.Active();
        text.AppendNumber (1.5);
        read = AAX_CString ("2.25").ToDouble (&parsed);
    }

    // When no decimal-comma locale can be set, the test is reported as skipped rather than as
    // passed.
    if (!active)
        GTEST_SKIP() << "no locale with a decimal comma could be set";

    EXPECT_STREQ (text.Get(), "1.500");
    EXPECT_TRUE (read);
    EXPECT_EQ (parsed, 2.25);
}

struct ParseCase
{
    const char* text;
    bool read;
    double number;
};

void PrintTo (const ParseCase& row, std::ostream* stream)
{
    *stream << ::testing::PrintToString (std::string (row.text));
}

// Leading whitespace is skipped and trailing text is ignored ("  -3.5e2 dB" reads -350). An
// incomplete exponent reads only the part before it ("1e" reads 1). "0x10" reads only its 0. "inf"
// and the out-of-range "1e999" are refused.
const ParseCase parseCases[] = {
    {"12abc", true, 12.0}, {"", false, 0.0},       {"abc", false, 0.0},    {"  -3.5e2 dB", true, -350.0},
    {"+.5", true, 0.5},    {"7.", true, 7.0},      {"1e", true, 1.0},      {"2e+x", true, 2.0},
    {"-", false, 0.0},     {".", false, 0.0},      {"0x10", true, 0.0},    {"inf", false, 0.0},
    {"1e999", false, 0.0}, {"\t\n42", true, 42.0}, {"-0.25", true, -0.25},
};

class ToDouble : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P (ToDouble, ReadsTheLeadingNumber)
{
    // Starting from 99 shows that every row writes the output, and that a refused text writes 0.
    double number = 99.0;
    EXPECT_EQ (AAX_CString (GetParam().text).ToDouble (&number), GetParam().read);
    EXPECT_EQ (number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P (Texts, ToDouble, ::testing::ValuesIn (parseCases));

TEST (AAX_CString, ToDoubleWithoutAnOutputAnswersFalse)
{
    // A null output is refused even when the text is a valid number.
    EXPECT_FALSE (AAX_CString ("1.0").ToDouble (nullptr));
}
} // namespace
