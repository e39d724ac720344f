/*
 * Checks the three-decimal float display delegate through table-driven gtest suites, where each
 * row of a table becomes one named test case. ValueToString and ValueToStringWithMaxChars are
 * compared with expected texts, and StringToValue with an expected return and output value.
 * Separate tests cover a decimal-comma locale, null outputs and Clone. Each check builds its own
 * Display, so no state passes from one case to the next.
 */
#include "CommaLocale.h"
#include "TestCaseName.h"

#include "AAX_CNumberDisplayDelegate.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace
{
// Non-finite and extreme inputs for the formatting rows; floatMax is also the value StringToValue
// is expected to clamp an oversized number to.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float floatMax = std::numeric_limits<float>::max();

using Display = AAX_CNumberDisplayDelegate<float, 3>;

// One row type serves both formatting tables; only the max-chars suite reads maximum, so the plain
// rows hold 0 there.
struct TextCase
{
    const char* name;
    float value;
    int32_t maximum;
    const char* text;
};

// gtest finds this overload by argument lookup and prints only the row's name when a case fails,
// instead of the row's raw bytes.
void PrintTo (const TextCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Three decimals, rounded to the nearest thousandth of the float's exact value.
const TextCase plainTextCases[] = {
    {"half", 0.5f, 0, "0.500"},
    {"one", 1.0f, 0, "1.000"},
    {"rounded down", 0.12345f, 0, "0.123"},
    {"rounded up", 1234.5678f, 0, "1234.568"},
    {"negative", -2.0f, 0, "-2.000"},
    {"half a thousandth up", 0.0005f, 0, "0.001"},
    {"largest float", floatMax, 0, "340282346638528859811704183484516925440.000"},
    {"NaN", nan, 0, "nan"},
    {"plus infinity", inf, 0, "inf"},
    {"minus infinity", -inf, 0, "-inf"},
};

// Empty fixture: each case's row comes from the table instantiated below.
class ValueToString : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (ValueToString, WritesThreeDecimals)
{
    // Starts with text in it, so a match proves the call replaces the old content rather than
    // appending to it.
    AAX_CString text ("left over");

    // Every row must answer true, NaN and infinities included; the largest-float row expects all
    // 39 integer digits, so no exponent form is used.
    EXPECT_TRUE (Display().ValueToString (GetParam().value, &text));
    EXPECT_STREQ (text.Get(), GetParam().text);
}

// TestCaseName<TextCase> is passed as the name generator, so each case is named from its row
// rather than by index.
INSTANTIATE_TEST_SUITE_P (Cases, ValueToString, ::testing::ValuesIn (plainTextCases), TestCaseName<TextCase>);

// Cut to the maximum; a point left at the end goes too; no maximum leaves nothing.
const TextCase shortTextCases[] = {
    {"half in three", 0.5f, 3, "0.5"},
    {"half in two", 0.5f, 2, "0"},
    {"half in zero", 0.5f, 0, ""},
    {"half in negative", 0.5f, -4, ""},
    {"half in five", 0.5f, 5, "0.500"},
    {"half in the most", 0.5f, std::numeric_limits<int32_t>::max(), "0.500"},
    {"thousands in five", 1234.5678f, 5, "1234"},
    {"negative in three", -1.5f, 3, "-1"},
    {"NaN in two", nan, 2, "na"},
    {"negative in one", -1.5f, 1, "-"},
};

class ValueToStringWithMaxChars : public ::testing::TestWithParam<TextCase>
{
};

TEST_P (ValueToStringWithMaxChars, CutsTheText)
{
    // Starts empty; rows with a zero or negative maximum expect it to end empty as well.
    AAX_CString text;

    // Worked cuts: for "half in two" the text "0.500" is cut to "0." and the point left at the end
    // is dropped, giving "0"; for "thousands in five" "1234.568" becomes "1234." and then "1234".
    EXPECT_TRUE (Display().ValueToStringWithMaxChars (GetParam().value, GetParam().maximum, &text));
    EXPECT_STREQ (text.Get(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P (Cases, ValueToStringWithMaxChars, ::testing::ValuesIn (shortTextCases),
                          TestCaseName<TextCase>);

// read is the expected return of StringToValue, and value is what the output holds afterwards.
struct ParseCase
{
    const char* name;
    const char* text;
    bool read;
    float value;
};

void PrintTo (const ParseCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// A number from the start of the text, narrowed to float after clamping to float's range; anything else gives 0.
const ParseCase parseCases[] = {
    {"leading blank", " 0.25", true, 0.25f},
    {"trailing unit", "0.25 dB", true, 0.25f},
    {"exponent", "1e-1", true, 0.1f},
    {"negative", "-3.5", true, -3.5f},
    {"letters", "abc", false, 0.0f},
    {"empty", "", false, 0.0f},
    {"too large for float", "1e300", true, floatMax},
    {"too small for float", "-1e300", true, -floatMax},
    {"below float resolution", "1e-300", true, 0.0f},
    {"too large for double", "1e999", false, 0.0f},
    {"NaN text", "nan", false, 0.0f},
    {"infinity text", "inf", false, 0.0f},
    {"decimal comma", "2,75", true, 2.0f},
};

// The rows separate two kinds of overflow: 1e300 fits a double but not a float and is clamped to
// floatMax, while 1e999 overflows even a double and fails like text with no number.
class StringToValue : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P (StringToValue, ReadsTheLeadingNumber)
{
    // Starts at 7 so failing rows show that 0 is written over the output rather than the output
    // being left as it was.
    float value = 7.0f;

    EXPECT_EQ (Display().StringToValue (AAX_CString (GetParam().text), &value), GetParam().read);
    EXPECT_EQ (value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P (Cases, StringToValue, ::testing::ValuesIn (parseCases), TestCaseName<ParseCase>);

TEST (AAX_CNumberDisplayDelegate, TextsIgnoreACommaLocale)
{
    const Display display;
    AAX_CString text;
    AAX_CString shortText;
    float parsed = 0.0f;
    bool active = false;
    bool read = false;

    {
        // The locale lasts only for this inner block; the results are kept in outer variables so
        // they can be checked after it ends.
        const CommaLocale commaLocale;
        active = commaLocale.Active();
        display.ValueToString (1234.5f, &text);
        display.ValueToStringWithMaxChars (0.25f, 4, &shortText);
        read = display.StringToValue (AAX_CString ("2.25"), &parsed);
    }

    // The skip comes after the calls, but the results are only judged when a comma locale really
    // took effect; otherwise the expectations would pass without testing anything.
    if (!active)
        GTEST_SKIP() << "no locale with a decimal comma could be set";

    // Points in both directions: the delegate's formatting and parsing do not follow the comma
    // locale that was in force during the calls.
    EXPECT_STREQ (text.Get(), "1234.500");
    EXPECT_STREQ (shortText.Get(), "0.25");
    EXPECT_TRUE (read);
    EXPECT_EQ (parsed, 2.25f);
}

TEST (AAX_CNumberDisplayDelegate, NullOutputsAnswerFalse)
{
    const Display display;

    // Each call answers false rather than writing through a null output.
    EXPECT_FALSE (display.ValueToString (1.0f, nullptr));
    EXPECT_FALSE (display.ValueToStringWithMaxChars (1.0f, 3, nullptr));
    EXPECT_FALSE (display.StringToValue (AAX_CString ("1"), nullptr));
}

TEST (AAX_CNumberDisplayDelegate, CloneFormatsTheSame)
{
    const Display original;
    // The unique_ptr owns the clone through the display-delegate interface and deletes it at the
    // end of the test.
    const std::unique_ptr<AAX_IDisplayDelegate<float>> copy (original.Clone());
    AAX_CString text;

    ASSERT_NE (copy.get(), &original);
    EXPECT_TRUE (copy->ValueToString (0.125f, &text));
    // 0.125 is exact in a float, so three decimals show it with no rounding.
    EXPECT_STREQ (text.Get(), "0.125");
}
} // namespace
