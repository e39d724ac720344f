/*
 * Turns a list of named, typed values into the data bytes of a plug-in chunk, and parses such
 * bytes back into the list. Values go in through the Add methods; GetChunkDataSize measures them
 * and GetChunkData writes that many bytes into the chunk. LoadChunk replaces the list from a
 * chunk, after which the Find methods look names up with a search that resumes after its last hit.
 * The data is a big-endian version word, then fields, each a two-character tag and name,
 * NUL-terminated and padded to four bytes, followed by the value.
 */
#include "AAX_CChunkDataParser.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{
// Field tags, indexed by field type; a field without a type has none.
constexpr const char* cFieldTags[] = {nullptr, "f_", "l_", "d_", "s_", "r_"};

// Rounds up to the next multiple of four: 5 becomes 8, and 8 stays 8.
constexpr size_t Align4 (size_t position)
{
    return (position + 3) & ~static_cast<size_t> (3);
}

unsigned char* DataOf (AAX_SPlugInChunk& chunk)
{
    return reinterpret_cast<unsigned char*> (&chunk) + offsetof (AAX_SPlugInChunk, fData);
}

const unsigned char* DataOf (const AAX_SPlugInChunk& chunk)
{
    return reinterpret_cast<const unsigned char*> (&chunk) + offsetof (AAX_SPlugInChunk, fData);
}

// Byte order is spelled out by shifts, so the format is the same whatever the machine's order.
void WriteBigEndian (unsigned char* destination, uint64_t value, size_t byteCount)
{
    // Most significant byte first: value 0x0102 with byteCount 2 writes 01 then 02, and any higher
    // bytes beyond byteCount are dropped.
    for (size_t i = 0; i < byteCount; ++i)
        destination[i] = static_cast<unsigned char> (value >> (8 * (byteCount - 1 - i)));
}

uint64_t ReadBigEndian (const unsigned char* source, size_t byteCount)
{
    uint64_t value = 0;

    for (size_t i = 0; i < byteCount; ++i)
        value = (value << 8) | source[i];

    return value;
}

size_t ValueByteCount (const AAX_CChunkDataParser::Field& field)
{
    switch (field.type)
    {
    case AAX_CChunkDataParser::eFieldType_Double:
        return 8;
    case AAX_CChunkDataParser::eFieldType_String:
        // The text plus its NUL, padded: a five-character text takes Align4(6) = 8 bytes.
        return Align4 (size_t{field.text.Length()} + 1);
    case AAX_CChunkDataParser::eFieldType_Float:
    case AAX_CChunkDataParser::eFieldType_Int32:
    case AAX_CChunkDataParser::eFieldType_Int16:
        return 4;
    default:
        return 0;
    }
}

// Writes one field at position and answers the position after it; throws when it does not end by dataSize.
size_t WriteField (unsigned char* data, size_t position, size_t dataSize, const AAX_CChunkDataParser::Field& field)
{
    const size_t nameLength = field.name.Length();
    // Positions stay multiples of four. With position 4 and the name gain, the value starts at
    // Align4(4 + 2 + 4 + 1) = 12.
    const size_t valuePosition = Align4 (position + 2 + nameLength + 1);
    // A field without a type still takes four value bytes that its size does not count, so it never fits.
    const size_t end = field.type == AAX_CChunkDataParser::eFieldType_None ? valuePosition + 4
                                                                           : valuePosition + ValueByteCount (field);

    if (end > dataSize)
        throw std::out_of_range ("aborting: chunk data will overflow buffer");

    // Types outside the tag table get no tag; their two tag bytes stay zero from the clearing in
    // GetChunkData.
    if (field.type > AAX_CChunkDataParser::eFieldType_None && field.type <= AAX_CChunkDataParser::eFieldType_String)
        std::memcpy (data + position, cFieldTags[field.type], 2);

    // Only the name's characters are copied; its terminator and the padding are the zero bytes
    // GetChunkData cleared beforehand, as is the string value's NUL below.
    std::memcpy (data + position + 2, field.name.Get(), nameLength);

    switch (field.type)
    {
    case AAX_CChunkDataParser::eFieldType_Double:
        WriteBigEndian (data + valuePosition, field.value, 8);
        break;
    case AAX_CChunkDataParser::eFieldType_Int16:
        WriteBigEndian (data + valuePosition, field.value, 2);
        break;
    case AAX_CChunkDataParser::eFieldType_String:
        std::memcpy (data + valuePosition, field.text.Get(), field.text.Length());
        break;
    default:
        // Float and Int32 write the low four bytes, so an Int32 of -1, stored sign-extended,
        // writes FF FF FF FF.
        WriteBigEndian (data + valuePosition, field.value, 4);
        break;
    }

    return end;
}
} // namespace

double AAX_CChunkDataParser::Field::DoubleValue() const
{
    double number = 0.0;
    // value holds the raw bit pattern, so the double is rebuilt by copying its eight bytes rather
    // than by converting.
    std::memcpy (&number, &value, sizeof (number));
    return number;
}

float AAX_CChunkDataParser::Field::FloatValue() const
{
    const auto bits = static_cast<uint32_t> (value);
    float number = 0.0f;
    std::memcpy (&number, &bits, sizeof (number));
    return number;
}

int32_t AAX_CChunkDataParser::Field::Int32Value() const
{
    return static_cast<int32_t> (static_cast<uint32_t> (value));
}

int16_t AAX_CChunkDataParser::Field::Int16Value() const
{
    // The low 16 bits taken as signed: a stored 0xFFFE reads as -2.
    return static_cast<int16_t> (static_cast<uint16_t> (value));
}

void AAX_CChunkDataParser::AddDouble (const char* name, double value)
{
    Field field;
    field.type = eFieldType_Double;
    field.name = AAX_CString (name);
    std::memcpy (&field.value, &value, sizeof (value));
    mFields.push_back (std::move (field));
}

void AAX_CChunkDataParser::AddInt32 (const char* name, int32_t value)
{
    Field field;
    field.type = eFieldType_Int32;
    field.name = AAX_CString (name);
    field.value = static_cast<uint64_t> (static_cast<int64_t> (value));
    mFields.push_back (std::move (field));
}

void AAX_CChunkDataParser::AddString (const char* name, const AAX_CString& text)
{
    Field field;
    field.type = eFieldType_String;
    field.name = AAX_CString (name);
    field.text = text;
    mFields.push_back (std::move (field));
}

int32_t AAX_CChunkDataParser::GetChunkDataSize() const
{
    // Starts with the four-byte version word, and each field adds its padded tag and name plus its
    // value bytes. A double named gain adds 8 + 8 = 16, so the total is 20.
    uint64_t size = 4;

    for (const auto& field : mFields)
        size += Align4 (2 + size_t{field.name.Length()} + 1) + ValueByteCount (field);

    // A total beyond the int32 range is reported as -1, which GetChunkData refuses as smaller than
    // 4.
    return size <= static_cast<uint64_t> (std::numeric_limits<int32_t>::max()) ? static_cast<int32_t> (size) : -1;
}

AAX_Result AAX_CChunkDataParser::GetChunkData (AAX_SPlugInChunk& chunk) const
{
    const int32_t dataSize = GetChunkDataSize();

    if (dataSize < 4)
        return cWriteFailed;

    try
    {
        auto* data = DataOf (chunk);
        const auto size = static_cast<size_t> (dataSize);
        std::memset (data, 0, size);
        WriteBigEndian (data, cVersionWord, 4);

        size_t position = 4;

        // WriteField checks each field's end against the measured size and throws out_of_range on
        // an overrun, which is caught below.
        for (const auto& field : mFields)
            position = WriteField (data, position, size, field);
    }
    catch (const std::exception& error)
    {
        const char* message = error.what();
        AAX::TraceToHost (AAX_eTracePriority_Library, "AAX_CChunkDataParser::GetChunkData ERROR: %s",
                          message != nullptr && *message != '\0' ? message : "Unknown exception");
        return cWriteFailed;
    }
    catch (...)
    {
        return cWriteFailed;
    }

    // The size is recorded only after every field was written, so a failed write leaves fSize as
    // it was.
    chunk.fSize = dataSize;
    return AAX_SUCCESS;
}

void AAX_CChunkDataParser::LoadChunk (const AAX_SPlugInChunk& chunk)
{
    Clear();
    // The version is kept even when the data turns out unreadable and the list stays empty; data
    // with another version word yields no fields.
    mChunkVersion = chunk.fVersion;

    if (chunk.fSize < 4)
        return;

    const auto* data = DataOf (chunk);
    const auto size = static_cast<size_t> (chunk.fSize);

    if (ReadBigEndian (data, 4) != cVersionWord)
        return;

    // Positions are compared with what remains, never added to past the end, so no length can wrap round.
    const auto remaining = [size] (size_t position) { return position < size ? size - position : 0; };
    size_t position = 4;

    while (position < size)
    {
        const auto* tagAndName = data + position;
        // A name's NUL is searched for only within cMaxTagAndNameLength bytes, and never past the
        // data.
        const size_t searchLength = std::min (remaining (position), size_t{cMaxTagAndNameLength});
        const auto* terminator = static_cast<const unsigned char*> (std::memchr (tagAndName, 0, searchLength));
        size_t textLength = 0;

        if (terminator != nullptr)
            textLength = static_cast<size_t> (terminator - tagAndName);
        else if (searchLength == size_t{cMaxTagAndNameLength} && remaining (position) > searchLength)
            textLength = searchLength; // a text cut at the longest length; the byte after it stands for its NUL
        else
            return; // the name runs to the end of the data

        // Skips the text, its NUL and the padding, matching the layout WriteField produces.
        position = Align4 (position + textLength + 1);

        Field field;
        // The first two bytes are the tag, so a text of one byte leaves an empty name.
        field.name = AAX_CString (std::string (reinterpret_cast<const char*> (tagAndName), textLength)
                                      .substr (std::min (textLength, size_t{2}))
                                      .c_str());

        // Reads byteCount bytes and moves on by slotSize. It fails when fewer than byteCount bytes
        // remain, which ends the parse.
        const auto readValue = [&] (int32_t type, size_t byteCount, size_t slotSize)
        {
            if (remaining (position) < byteCount)
                return false;

            field.type = type;
            field.value = ReadBigEndian (data + position, byteCount);
            position += slotSize;
            return true;
        };

        switch (textLength > 0 ? tagAndName[0] : 0)
        {
        case 'd':
            if (!readValue (eFieldType_Double, 8, 8))
                return;
            break;
        case 'f':
            if (!readValue (eFieldType_Float, 4, 4))
                return;
            break;
        case 'l':
            if (!readValue (eFieldType_Int32, 4, 4))
                return;
            break;
        case 's':
            // Two value bytes in a four-byte slot, as WriteField lays them out.
            if (!readValue (eFieldType_Int16, 2, 4))
                return;
            break;
        case 'r':
        {
            if (remaining (position) == 0)
                return;

            const auto* text = data + position;
            const auto* textEnd = static_cast<const unsigned char*> (std::memchr (text, 0, remaining (position)));

            if (textEnd == nullptr)
                return;

            field.type = eFieldType_String;
            // The text ends at the NUL found within the data, and the position skips it together
            // with its padding.
            field.text = AAX_CString (reinterpret_cast<const char*> (text));
            position = Align4 (position + static_cast<size_t> (textEnd - text) + 1);
            break;
        }
        // An unknown tag keeps the field without setting a type or reading a value, so the next
        // name is read straight after this one's padding.
        default:
            break;
        }

        mFields.push_back (std::move (field));
    }
}

// Searches on from the entry after the last match and wraps round to it, so lookups made in stored
// order each hit on the first try, and a duplicated name yields its copies in turn. With fields a,
// b, a and the last match at 0, a search for a finds 2, and the next one wraps round and finds 0.
int32_t AAX_CChunkDataParser::FindName (const AAX_IString& name)
{
    const auto count = static_cast<int32_t> (mFields.size());
    int32_t start = mLastFoundIndex;

    if (start < -1)
        return -1;

    // A last match at the final entry, or an index beyond the list, restarts the search at the
    // front.
    if (start >= count - 1)
        start = mLastFoundIndex = -1;

    const auto matches = [this, &name] (int32_t index)
    { return std::strcmp (mFields[static_cast<size_t> (index)].name.Get(), name.Get()) == 0; };

    for (int32_t index = start + 1; index < count; ++index)
        if (matches (index))
            return mLastFoundIndex = index;

    for (int32_t index = 0; index <= start; ++index)
        if (matches (index))
            return mLastFoundIndex = index;

    return -1;
}

bool AAX_CChunkDataParser::FindDouble (const char* name, double* outValue)
{
    const int32_t index = FindName (AAX_CString (name));

    // The search moves the last-match index even when the type then does not match.
    if (index < 0 || outValue == nullptr || mFields[static_cast<size_t> (index)].type != eFieldType_Double)
        return false;

    *outValue = mFields[static_cast<size_t> (index)].DoubleValue();
    return true;
}

bool AAX_CChunkDataParser::FindInt32 (const char* name, int32_t* outValue)
{
    const int32_t index = FindName (AAX_CString (name));

    if (index < 0 || outValue == nullptr || mFields[static_cast<size_t> (index)].type != eFieldType_Int32)
        return false;

    *outValue = mFields[static_cast<size_t> (index)].Int32Value();
    return true;
}

bool AAX_CChunkDataParser::FindString (const char* name, AAX_IString* outText)
{
    const int32_t index = FindName (AAX_CString (name));

    if (index < 0 || outText == nullptr || mFields[static_cast<size_t> (index)].type != eFieldType_String)
        return false;

    outText->Assign (mFields[static_cast<size_t> (index)].text);
    return true;
}

void AAX_CChunkDataParser::Clear()
{
    mLastFoundIndex = -1;
    mChunkVersion = -1;
    mFields.clear();
}
