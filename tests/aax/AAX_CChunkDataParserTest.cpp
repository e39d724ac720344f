/*
 * Checks the chunk parser's byte format and behaviour. Tables of written fields must come out byte
 * for byte and read back unchanged, and further tables cover data only the reader meets,
 * unreadable headers and sizes, and overlong or cut fields. Other tests cover name look-ups and
 * the writer's refusal of untyped fields. Write and Read copy through a ChunkRecordBuffer sized to
 * the exact data, so any access past the data falls outside the allocation. In the written tables
 * each field is its type letter, '_' and name, then a NUL, then zero padding to a multiple of 4,
 * then its value.
 */
#include "ChunkBytes.h"
#include "ChunkRecordBuffer.h"
#include "TestCaseName.h"
#include "TestHost.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_Errors.h"
#include "AAX_VHostServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace
{
using Parser = AAX_CChunkDataParser;

// Writes the parser's fields into a record with room for exactly their size.
ChunkBytes Write (const Parser& parser, AAX_Result* outResult = nullptr)
{
    // The size is computed apart from the writing, and the buffer gets exactly that much room.
    // With no fields it is 4, the version word alone.
    const int32_t size = parser.GetChunkDataSize();
    ChunkRecordBuffer buffer (static_cast<size_t> (size));
    // Preset to a negative value so a stale size stands out. The failure tests show that a failed
    // write leaves fSize as it was.
    buffer.Record().fSize = -7;
    const AAX_Result result = parser.GetChunkData (buffer.Record());

    if (outResult != nullptr)
        *outResult = result;

    // Only a successful write returns bytes. On failure the caller gets an empty vector and, if
    // asked, the result code.
    return result == AAX_SUCCESS ? buffer.DataBytes() : ChunkBytes{};
}

// The buffer holds exactly data.size() bytes. The default version -1 is also what Clear leaves, so
// a test can see whether LoadChunk took the record's version.
Parser Read (const ChunkBytes& data, int32_t version = -1)
{
    auto buffer = ChunkRecordBuffer::Holding (data);
    buffer.Record().fVersion = version;
    Parser parser;
    parser.LoadChunk (buffer.Record());
    return parser;
}

// One expected field in the parser's stored form. The value is the raw bit pattern rather than a
// decoded number, so a negative int32 appears as 0xFFFFFFFE.
struct ExpectedField
{
    int32_t type;
    std::string name;
    uint64_t value;
    std::string text;
};

// The count is ASSERTed, so a short list is never indexed. The per-field checks use EXPECT so
// every mismatch in a row is reported, each traced by its index.
void ExpectFields (const Parser& parser, const std::vector<ExpectedField>& expected)
{
    const auto& fields = parser.GetFields();
    ASSERT_EQ (fields.size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE ("field " + std::to_string (i));
        EXPECT_EQ (fields[i].type, expected[i].type);
        EXPECT_EQ (std::string (fields[i].name.Get()), expected[i].name);
        EXPECT_EQ (fields[i].value, expected[i].value);
        EXPECT_EQ (std::string (fields[i].text.Get()), expected[i].text);
    }
}

// Fields the writer produces, and their data byte for byte.
struct WriterCase
{
    const char* name;
    // Calls the Add operations on a fresh parser, and their order is the order of the fields in
    // data.
    std::function<void (Parser&)> addFields;
    ChunkBytes data;
};

// GoogleTest prints a parameter through this overload, so a failure shows the row's name instead
// of its bytes.
void PrintTo (const WriterCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Tag, name and NUL are padded with zeros to a multiple of 4 before the value. For example,
// 'd_gain' plus its NUL is 7 bytes and is padded by one to 8, 'd_drive' plus its NUL is 8, and
// 'd_output' plus its NUL is 9 and is padded by three to 12. Text follows the same rule, so 'abc'
// with its NUL takes 4 bytes and 'abcd' takes 8. A null name writes like an empty one.
const WriterCase writerCases[] = {
    {"no fields", [] (Parser&) {}, versionWord},
    {"double with a name of 4 characters is padded by one", [] (Parser& p) { p.AddDouble ("gain", 1.0); },
     versionWord + Chars ("d_gain") + ChunkBytes{0, 0} + ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    {"double with a name of 5 characters needs no padding", [] (Parser& p) { p.AddDouble ("drive", -2.5); },
     versionWord + Chars ("d_drive") + ChunkBytes{0} + ChunkBytes{0xC0, 0x04, 0, 0, 0, 0, 0, 0}},
    {"double with a name of 6 characters is padded by three", [] (Parser& p) { p.AddDouble ("output", 0.25); },
     versionWord + Chars ("d_output") + ChunkBytes{0, 0, 0, 0} + ChunkBytes{0x3F, 0xD0, 0, 0, 0, 0, 0, 0}},
    {"double with a null name", [] (Parser& p) { p.AddDouble (nullptr, 1.0); },
     versionWord + Chars ("d_") + ChunkBytes{0, 0} + ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
    {"negative int32", [] (Parser& p) { p.AddInt32 ("x", -2); },
     versionWord + Chars ("l_x") + ChunkBytes{0} + ChunkBytes{0xFF, 0xFF, 0xFF, 0xFE}},
    {"int32 bytes in big-endian order", [] (Parser& p) { p.AddInt32 ("bypass", 0x01020304); },
     versionWord + Chars ("l_bypass") + ChunkBytes{0, 0, 0, 0} + ChunkBytes{1, 2, 3, 4}},
    {"text of 3 characters takes 4 bytes", [] (Parser& p) { p.AddString ("t", AAX_CString ("abc")); },
     versionWord + Chars ("r_t") + ChunkBytes{0} + Chars ("abc") + ChunkBytes{0}},
    {"text of 4 characters takes 8 bytes", [] (Parser& p) { p.AddString ("t", AAX_CString ("abcd")); },
     versionWord + Chars ("r_t") + ChunkBytes{0} + Chars ("abcd") + ChunkBytes{0, 0, 0, 0}},
    {"empty text takes 4 bytes", [] (Parser& p) { p.AddString ("e", AAX_CString ("")); },
     versionWord + Chars ("r_e") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 0}},
    {"controls chunk",
     [] (Parser& p)
     {
         // These five fields must produce exactly controlsChunk. The look-up and malformed-chunk
         // tests read that chunk too, so a change here must match there. By this layout the fields
         // end at 24, 36, 48, 80 and 100 bytes.
         p.AddDouble ("type-1", 0.5);
         p.AddInt32 ("mute", 1);
         p.AddString ("name", AAX_CString ("Low"));
         p.AddDouble ("frequency_crossover-2", 0.125);
         p.AddString ("label", AAX_CString ("Mid band"));
     },
     controlsChunk},
};

class ChunkWriter : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P (ChunkWriter, WritesTheFieldsByteForByte)
{
    Parser parser;
    GetParam().addFields (parser);

    // The size is checked apart from the bytes, so a size that disagrees with what GetChunkData
    // writes is caught even when the bytes are right.
    EXPECT_EQ (parser.GetChunkDataSize(), static_cast<int32_t> (GetParam().data.size()));

    // Preset to a failing value, so the check shows that Write stored the result.
    AAX_Result result = -1;
    const ChunkBytes written = Write (parser, &result);
    EXPECT_EQ (result, AAX_SUCCESS);
    EXPECT_EQ (written, GetParam().data);
}

TEST_P (ChunkWriter, ReadingBackGivesExactlyTheFieldsWritten)
{
    Parser written;
    GetParam().addFields (written);

    const Parser read = Read (GetParam().data);

    const auto& expected = written.GetFields();
    const auto& actual = read.GetFields();
    ASSERT_EQ (actual.size(), expected.size());

    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (actual[i].type, expected[i].type);
        EXPECT_STREQ (actual[i].name.Get(), expected[i].name.Get());
        EXPECT_STREQ (actual[i].text.Get(), expected[i].text.Get());
        // Doubles compare by decoded value, and every other type compares as int32. That includes
        // strings, whose stored value the reader tables give as 0.
        if (expected[i].type == Parser::eFieldType_Double)
            EXPECT_EQ (actual[i].DoubleValue(), expected[i].DoubleValue());
        else
            EXPECT_EQ (actual[i].Int32Value(), expected[i].Int32Value());
    }
}

INSTANTIATE_TEST_SUITE_P (Fixtures, ChunkWriter, ::testing::ValuesIn (writerCases), TestCaseName<WriterCase>);

// Data only the reader meets (no operation adds float or int16 fields), and the fields read from it.
struct ReaderCase
{
    const char* name;
    ChunkBytes data;
    std::vector<ExpectedField> fields;
};

void PrintTo (const ReaderCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// These rows cover 'f' and 's' tags with their 4-byte values, unknown and empty tags, and repeated
// names. Int16 and int32 values are stored without sign extension, so the bytes 0xFF,0xFE give
// 0xFFFE. An unknown or empty tag yields an untyped field with value 0, and the next field starts
// after its padding.
const ReaderCase readerCases[] = {
    {"float",
     versionWord + Chars ("f_lvl") + ChunkBytes{0, 0, 0} + ChunkBytes{0x3F, 0, 0, 0},
     {{Parser::eFieldType_Float, "lvl", 0x3F000000, ""}}},
    {"negative float",
     versionWord + Chars ("f_g") + ChunkBytes{0} + ChunkBytes{0xC0, 0x49, 0x0F, 0xDB},
     {{Parser::eFieldType_Float, "g", 0xC0490FDB, ""}}},
    {"int16 one",
     versionWord + Chars ("s_n") + ChunkBytes{0} + ChunkBytes{0, 1, 0, 0},
     {{Parser::eFieldType_Int16, "n", 1, ""}}},
    {"negative int16 is kept without its sign",
     versionWord + Chars ("s_n") + ChunkBytes{0} + ChunkBytes{0xFF, 0xFE, 0, 0},
     {{Parser::eFieldType_Int16, "n", 0xFFFE, ""}}},
    {"int16 then int32 after its two zero bytes",
     versionWord + Chars ("s_a") + ChunkBytes{0} + ChunkBytes{0x12, 0x34, 0, 0} + Chars ("l_b") + ChunkBytes{0} +
         ChunkBytes{0, 0, 0, 9},
     {{Parser::eFieldType_Int16, "a", 0x1234, ""}, {Parser::eFieldType_Int32, "b", 9, ""}}},
    {"negative int32 is kept without its sign",
     versionWord + Chars ("l_x") + ChunkBytes{0} + ChunkBytes{0xFF, 0xFF, 0xFF, 0xFE},
     {{Parser::eFieldType_Int32, "x", 0xFFFFFFFE, ""}}},
    {"unknown tag has no value and the next field follows its padding",
     versionWord + Chars ("x_ab") + ChunkBytes{0, 0, 0, 0} + Chars ("l_c") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 7},
     {{Parser::eFieldType_None, "ab", 0, ""}, {Parser::eFieldType_Int32, "c", 7, ""}}},
    {"tag of one character has an empty name",
     versionWord + Chars ("d") + ChunkBytes{0, 0, 0} + ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
     {{Parser::eFieldType_Double, "", 0x3FF0000000000000, ""}}},
    {"empty tag", versionWord + ChunkBytes{0, 0, 0, 0}, {{Parser::eFieldType_None, "", 0, ""}}},
    {"text then int32 after its padding",
     versionWord + Chars ("r_s") + ChunkBytes{0} + Chars ("abcd") + ChunkBytes{0, 0, 0, 0} + Chars ("l_n") +
         ChunkBytes{0} + ChunkBytes{0, 0, 0, 5},
     {{Parser::eFieldType_String, "s", 0, "abcd"}, {Parser::eFieldType_Int32, "n", 5, ""}}},
    {"the same name twice gives two fields",
     versionWord + Chars ("l_n") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 1} + Chars ("l_n") + ChunkBytes{0} +
         ChunkBytes{0, 0, 0, 2},
     {{Parser::eFieldType_Int32, "n", 1, ""}, {Parser::eFieldType_Int32, "n", 2, ""}}},
};

class ChunkReader : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P (ChunkReader, ReadsTheFields)
{
    ExpectFields (Read (GetParam().data), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P (Fixtures, ChunkReader, ::testing::ValuesIn (readerCases), TestCaseName<ReaderCase>);

TEST (ChunkReader, FieldValuesDecodeByType)
{
    const Parser parser =
        Read (versionWord + Chars ("f_g") + ChunkBytes{0} + ChunkBytes{0xC0, 0x49, 0x0F, 0xDB} + Chars ("s_n") +
              ChunkBytes{0} + ChunkBytes{0xFF, 0xFE, 0, 0} + Chars ("l_x") + ChunkBytes{0} + ChunkBytes{0x80, 0, 0, 0});

    ASSERT_EQ (parser.GetFields().size(), 3u);
    EXPECT_EQ (parser.GetFields()[0].FloatValue(), -3.14159274f);
    // The typed accessors sign-extend. The stored 0xFFFE reads as -2 through Int16Value, and
    // 0x80000000 reads as the lowest int32. FloatValue reinterprets the stored 32 bits.
    EXPECT_EQ (parser.GetFields()[1].Int16Value(), -2);
    EXPECT_EQ (parser.GetFields()[2].Int32Value(), std::numeric_limits<int32_t>::min());
}

TEST (ChunkReader, TakesTheRecordVersionAndReplacesEarlierFields)
{
    Parser parser;
    parser.AddDouble ("old", 1.0);

    auto buffer = ChunkRecordBuffer::Holding (controlsChunk);
    buffer.Record().fVersion = 7;
    // Loading drops the field added before, which is why 5 fields remain and not 6. The version is
    // taken from the record's fVersion.
    parser.LoadChunk (buffer.Record());

    EXPECT_EQ (parser.GetChunkVersion(), 7);
    ASSERT_EQ (parser.GetFields().size(), 5u);
    EXPECT_STREQ (parser.GetFields()[0].name.Get(), "type-1");
}

// Data sizes below 4 or negative, and a version word differing in any byte: no fields, but the version is
// taken. The buffer holds a whole valid chunk, so a reader ignoring the size or the word would find fields.
struct UnreadableCase
{
    const char* name;
    int32_t dataSize;
    size_t changedByte;
};

void PrintTo (const UnreadableCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// A changedByte of 99 lies past the version word and leaves it intact. The word cases use size
// 100, the whole controlsChunk, so only the changed byte can explain an empty result. Size 4 holds
// the word alone and gives no fields either.
const UnreadableCase unreadableCases[] = {
    {"size 0", 0, 99},       {"size 3", 3, 99},       {"size 4 holds only the word", 4, 99},
    {"size -1", -1, 99},     {"size -4", -4, 99},     {"lowest size", std::numeric_limits<int32_t>::min(), 99},
    {"word byte 0", 100, 0}, {"word byte 1", 100, 1}, {"word byte 2", 100, 2},
    {"word byte 3", 100, 3},
};

class UnreadableChunk : public ::testing::TestWithParam<UnreadableCase>
{
};

TEST_P (UnreadableChunk, ReadsAsNoFields)
{
    ChunkBytes data = controlsChunk;
    // Only the chosen byte of the word changes, and the rest of the chunk stays valid.
    if (GetParam().changedByte < 4)
        data[GetParam().changedByte] = 0x02;

    auto buffer = ChunkRecordBuffer::Holding (data, GetParam().dataSize);
    buffer.Record().fVersion = 3;

    Parser parser;
    // A field added beforehand must go too, because even an unreadable chunk replaces the earlier
    // contents.
    parser.AddInt32 ("earlier", 1);
    parser.LoadChunk (buffer.Record());

    EXPECT_TRUE (parser.GetFields().empty());
    EXPECT_EQ (parser.GetChunkVersion(), 3);
}

INSTANTIATE_TEST_SUITE_P (Sizes, UnreadableChunk, ::testing::ValuesIn (unreadableCases), TestCaseName<UnreadableCase>);

// Cut at every byte, the chunk gives exactly the fields whose bytes all lie before the cut; the allocation ends at
// the cut too, so AddressSanitizer reports any read beyond it.
TEST (MalformedChunk, TruncatedAtEveryByteKeepsTheWholeFieldsBeforeTheCut)
{
    const Parser whole = Read (controlsChunk);
    ASSERT_EQ (whole.GetFields().size(), controlsChunkFieldEnds.size());

    // The cut runs up to controlsChunk.size() inclusive, so the last round reads the whole chunk.
    for (size_t cut = 0; cut <= controlsChunk.size(); ++cut)
    {
        SCOPED_TRACE ("cut at " + std::to_string (cut));
        // The copy is exactly cut bytes long, so the allocation ends where the data does.
        const Parser read = Read (ChunkBytes (controlsChunk.begin(), controlsChunk.begin() + static_cast<long> (cut)));

        // Counts the fields whose end lies at or before the cut. Below 4 bytes the version word is
        // incomplete and nothing counts. With ends at 24, 36, 48, 80 and 100, a cut at 47 keeps
        // two fields and a cut at 48 keeps three.
        size_t expectedCount = 0;
        while (cut >= 4 && expectedCount < controlsChunkFieldEnds.size() &&
               controlsChunkFieldEnds[expectedCount] <= cut)
            ++expectedCount;

        ASSERT_EQ (read.GetFields().size(), expectedCount);
        for (size_t i = 0; i < expectedCount; ++i)
        {
            EXPECT_STREQ (read.GetFields()[i].name.Get(), whole.GetFields()[i].name.Get());
            EXPECT_EQ (read.GetFields()[i].value, whole.GetFields()[i].value);
            EXPECT_STREQ (read.GetFields()[i].text.Get(), whole.GetFields()[i].text.Get());
        }
    }
}

// A size smaller than the bytes that follow bounds the reading just as the end of the buffer does.
TEST (MalformedChunk, DataSizeBoundsTheReadingWithinALargerBuffer)
{
    // fSize is 40 over the 100-byte chunk. type-1 ends at 24 and mute at 36, but name needs bytes
    // up to 48, so the reading stops after two fields.
    auto buffer = ChunkRecordBuffer::Holding (controlsChunk, 40);
    Parser parser;
    parser.LoadChunk (buffer.Record());

    ASSERT_EQ (parser.GetFields().size(), 2u);
    EXPECT_STREQ (parser.GetFields()[1].name.Get(), "mute");
}

struct OverlongCase
{
    const char* name;
    ChunkBytes data;
    std::vector<ExpectedField> fields;
};

void PrintTo (const OverlongCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Each row ends in a field that cannot be completed: a text or name with no NUL before the end, or
// a double with only 7 of its 8 value bytes. The reading stops there and keeps every whole field
// before it. An int16 is complete with its 2 value bytes, though written fields take 4, and a
// 253-character name is still read in full.
const OverlongCase overlongCases[] = {
    {"text value without its NUL",
     controlsChunk + Chars ("r_t") + ChunkBytes{0} + Chars ("abcdefgh"),
     {{Parser::eFieldType_Double, "type-1", 0x3FE0000000000000, ""},
      {Parser::eFieldType_Int32, "mute", 1, ""},
      {Parser::eFieldType_String, "name", 0, "Low"},
      {Parser::eFieldType_Double, "frequency_crossover-2", 0x3FC0000000000000, ""},
      {Parser::eFieldType_String, "label", 0, "Mid band"}}},
    {"name without its NUL",
     versionWord + Chars ("l_a") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 1} + Chars ("d_gain"),
     {{Parser::eFieldType_Int32, "a", 1, ""}}},
    {"double cut after its name",
     versionWord + Chars ("l_a") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 1} + Chars ("d_g") + ChunkBytes{0} +
         ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0},
     {{Parser::eFieldType_Int32, "a", 1, ""}}},
    {"int16 needs only its two value bytes",
     versionWord + Chars ("s_n") + ChunkBytes{0} + ChunkBytes{0, 3},
     {{Parser::eFieldType_Int16, "n", 3, ""}}},
    {"name of 253 characters, the longest that is read whole",
     versionWord + Chars ("d_") + ChunkBytes (253, 'n') + ChunkBytes{0} + ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0},
     {{Parser::eFieldType_Double, std::string (253, 'n'), 0x3FF0000000000000, ""}}},
};

class OverlongField : public ::testing::TestWithParam<OverlongCase>
{
};

TEST_P (OverlongField, StopsTheReadingAndKeepsTheFieldsBefore)
{
    ExpectFields (Read (GetParam().data), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P (Fixtures, OverlongField, ::testing::ValuesIn (overlongCases), TestCaseName<OverlongCase>);

TEST (MalformedChunk, NameLongerThanTheLimitIsCutAndTheReadingStaysInside)
{
    const ChunkBytes data =
        versionWord + Chars ("d_") + ChunkBytes (300, 'a') + ChunkBytes{0} + ChunkBytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    // A name of 300 characters is cut to its first 253, and the field still reads as a double. No
    // field anywhere may have a longer name.
    const Parser parser = Read (data);

    ASSERT_FALSE (parser.GetFields().empty());
    EXPECT_EQ (parser.GetFields()[0].type, Parser::eFieldType_Double);
    EXPECT_EQ (parser.GetFields()[0].name.Length(), 253u);
    for (const auto& field : parser.GetFields())
        EXPECT_LE (field.name.Length(), 253u);
}

TEST (MalformedChunk, HugeTextIsReadWhole)
{
    // A text of 2^20 characters comes back at full length, so the 253 limit on names does not
    // apply to this text.
    const std::string huge (1 << 20, 'x');
    const ChunkBytes data = versionWord + Chars ("r_big") + ChunkBytes{0, 0, 0} + Chars (huge.c_str()) + ChunkBytes{0};
    const Parser parser = Read (data);

    ASSERT_EQ (parser.GetFields().size(), 1u);
    EXPECT_EQ (parser.GetFields()[0].text.Length(), huge.size());
}

TEST (MalformedChunk, TextRunningToTheEndOfAHugeChunkIsRefused)
{
    // The same huge text with no NUL before the end: the string field is dropped and the int32
    // before it is kept.
    const ChunkBytes data = versionWord + Chars ("l_a") + ChunkBytes{0} + ChunkBytes{0, 0, 0, 1} + Chars ("r_big") +
                            ChunkBytes{0, 0, 0} + ChunkBytes (1 << 20, 'x');
    ExpectFields (Read (data), {{Parser::eFieldType_Int32, "a", 1, ""}});
}

TEST (ChunkLookUp, FieldsInWrittenOrderAreFoundAtTheFirstStepAndTheSearchWraps)
{
    // FindName searches onward from the last match and wraps to the start. Asking in written order
    // finds each field at the next index. type-1 after name is found by wrapping back to 0, and
    // frequency_crossover-2 after label by wrapping to 3.
    Parser parser = Read (controlsChunk);

    EXPECT_EQ (parser.FindName (AAX_CString ("type-1")), 0);
    EXPECT_EQ (parser.FindName (AAX_CString ("mute")), 1);
    EXPECT_EQ (parser.FindName (AAX_CString ("name")), 2);
    EXPECT_EQ (parser.FindName (AAX_CString ("type-1")), 0);
    EXPECT_EQ (parser.FindName (AAX_CString ("label")), 4);
    EXPECT_EQ (parser.FindName (AAX_CString ("frequency_crossover-2")), 3);
}

TEST (ChunkLookUp, SameNameIsFoundInTurnAndAMissKeepsThePosition)
{
    Parser parser;
    parser.AddInt32 ("x", 1);
    parser.AddInt32 ("y", 2);
    parser.AddInt32 ("x", 3);

    // With x at 0 and 2, the first search finds 0. The miss returns -1 and keeps the position at
    // 0, the next x finds 2, and the one after wraps to 0.
    EXPECT_EQ (parser.FindName (AAX_CString ("x")), 0);
    EXPECT_EQ (parser.FindName (AAX_CString ("missing")), -1);
    EXPECT_EQ (parser.FindName (AAX_CString ("x")), 2);
    EXPECT_EQ (parser.FindName (AAX_CString ("x")), 0);

    int32_t value = 0;
    // FindInt32 also continues from the position, which is now 0, so it finds the x at index 2 and
    // reports 3 rather than 1.
    EXPECT_TRUE (parser.FindInt32 ("x", &value));
    EXPECT_EQ (value, 3);
}

TEST (ChunkLookUp, TypedLookUpsNeedTheirTypeAndLeaveTheOutputOtherwise)
{
    Parser parser;
    parser.AddDouble ("d", 0.5);
    parser.AddInt32 ("i", -9);
    parser.AddString ("", AAX_CString ("unnamed"));

    // The outputs are preset so the test can see that a miss or a type mismatch leaves them
    // untouched.
    double number = 42.0;
    int32_t integer = 42;
    AAX_CString text ("untouched");

    EXPECT_FALSE (parser.FindInt32 ("d", &integer));
    EXPECT_FALSE (parser.FindDouble ("i", &number));
    EXPECT_FALSE (parser.FindString ("d", &text));
    EXPECT_FALSE (parser.FindDouble ("missing", &number));
    EXPECT_EQ (integer, 42);
    EXPECT_EQ (number, 42.0);
    EXPECT_STREQ (text.Get(), "untouched");

    EXPECT_TRUE (parser.FindDouble ("d", &number));
    EXPECT_EQ (number, 0.5);
    EXPECT_TRUE (parser.FindInt32 ("i", &integer));
    EXPECT_EQ (integer, -9);
    // A null name finds the field with the empty name. A null output makes the look-up fail even
    // though the field exists.
    EXPECT_TRUE (parser.FindString (nullptr, &text));
    EXPECT_STREQ (text.Get(), "unnamed");
    EXPECT_FALSE (parser.FindString ("", nullptr));
}

TEST (ChunkLookUp, ClearForgetsFieldsVersionAndPosition)
{
    Parser parser = Read (controlsChunk, 5);
    EXPECT_EQ (parser.FindName (AAX_CString ("mute")), 1);

    // Clear empties the fields, resets the version to -1 and forgets the search position, so the
    // size falls back to the 4 bytes of the version word.
    parser.Clear();

    EXPECT_TRUE (parser.GetFields().empty());
    EXPECT_EQ (parser.GetChunkVersion(), -1);
    EXPECT_EQ (parser.FindName (AAX_CString ("mute")), -1);
    EXPECT_EQ (parser.GetChunkDataSize(), 4);
}

// A started module, so that the writer's trace line reaches the test host.
class ChunkWriterFailure : public ::testing::Test
{
protected:
    // Setting the host services lets the writer's trace reach host.services.traces. TearDown
    // clears them so no later test sees this host.
    void SetUp() override { AAX_VHostServices::Set (host.factory.Unknown()); }
    void TearDown() override { AAX_VHostServices::Set (nullptr); }

    TestHost host;
};

TEST_F (ChunkWriterFailure, FieldWithoutTypeOverflowsAndLeavesTheSize)
{
    // The 'x_ab' tag reads as one untyped field. Its size counts no value bytes: 4 for the word
    // plus 8 for 'x_ab' with its NUL and padding, 12 in all.
    Parser parser = Read (versionWord + Chars ("x_ab") + ChunkBytes{0, 0, 0, 0});
    ASSERT_EQ (parser.GetFields().size(), 1u);
    ASSERT_EQ (parser.GetChunkDataSize(), 12);

    // The buffer fits the computed size, so the failure comes from the untyped field and not from
    // lack of room. The preset 1234 shows that the size is left as it was.
    ChunkRecordBuffer buffer (12);
    buffer.Record().fSize = 1234;

    EXPECT_EQ (parser.GetChunkData (buffer.Record()), -333);
    EXPECT_EQ (buffer.Record().fSize, 1234);
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x08000000);
    EXPECT_EQ (host.services.traces[0].message,
               "AAX_CChunkDataParser::GetChunkData ERROR: aborting: chunk data will overflow buffer");
}

TEST_F (ChunkWriterFailure, FieldWithoutTypeBeforeOthersAlsoFails)
{
    // An untyped field followed by a valid one still fails the whole write, with a single trace.
    Parser parser = Read (versionWord + Chars ("x_ab") + ChunkBytes{0, 0, 0, 0} + Chars ("l_c") + ChunkBytes{0} +
                          ChunkBytes{0, 0, 0, 7});
    ASSERT_EQ (parser.GetFields().size(), 2u);

    AAX_Result result = AAX_SUCCESS;
    Write (parser, &result);

    EXPECT_EQ (result, -333);
    EXPECT_EQ (host.services.traces.size(), 1u);
}
} // namespace
