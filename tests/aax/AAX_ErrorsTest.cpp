/*
 * Tests the error vocabulary and the exceptions built on it. ResultCodeName maps a code to its
 * name, or to "<unknown error code>" for anything outside the table. ResultCodeNumberText writes a
 * code in signed decimal. Exception::Any joins a message, a function and a line into its What
 * text, leaving out empty parts, and copies keep every part. ResultError puts the code's name and
 * number in its message. It derives from Any but not from std::exception, so it has to be caught
 * as Any.
 */
#include "AAX_Errors.h"
#include "AAX_Exception.h"

#include <gtest/gtest.h>

#include <climits>
#include <exception>
#include <type_traits>

namespace
{
struct NameCase
{
    AAX_Result code;
    const char* name;
};

void PrintTo (const NameCase& row, std::ostream* stream)
{
    *stream << row.code << " " << row.name;
}

// The ends of the vocabulary, a value just outside it on either side, and values nowhere near it.
const NameCase nameCases[] = {
    {0, "AAX_SUCCESS"},
    {-20001, "AAX_ERROR_INVALID_PARAMETER_ID"},
    {-20004, "AAX_ERROR_NULL_OBJECT"},
    {-20009, "AAX_ERROR_UNIMPLEMENTED"},
    {-20022, "AAX_RESULT_PACKET_STREAM_NOT_EMPTY"},
    {-20039, "AAX_ERROR_PROPERTY_UNDEFINED"},
    {-20046, "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW"},
    {-20000, "<unknown error code>"},
    {-20047, "<unknown error code>"},
    {-333, "<unknown error code>"},
    {1, "<unknown error code>"},
    {INT32_MIN, "<unknown error code>"},
    {INT32_MAX, "<unknown error code>"},
};

class ResultCodeNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P (ResultCodeNames, NameOfCode)
{
    EXPECT_STREQ (AAX::ResultCodeName (GetParam().code), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P (Codes, ResultCodeNames, ::testing::ValuesIn (nameCases));

TEST (ResultCodeNumberText, SignedDecimalUpToElevenCharacters)
{
    EXPECT_EQ (AAX::ResultCodeNumberText (-20004), "-20004");
    EXPECT_EQ (AAX::ResultCodeNumberText (0), "0");
    EXPECT_EQ (AAX::ResultCodeNumberText (INT32_MAX), "2147483647");
    EXPECT_EQ (AAX::ResultCodeNumberText (INT32_MIN), "-2147483648");
    // INT32_MIN is the longest possible text at 11 characters: a sign followed by ten digits.
    EXPECT_EQ (AAX::ResultCodeNumberText (INT32_MIN).size(), 11u);
}

struct WhatCase
{
    const char* message;
    const char* function;
    const char* line;
    const char* whatText;
};

void PrintTo (const WhatCase& row, std::ostream* stream)
{
    *stream << ::testing::PrintToString (std::string (row.whatText));
}

// An empty part drops its "func:" or "line:" label and the space before it. With every part empty,
// What is empty too.
const WhatCase whatCases[] = {
    {"failed", "Describe", "17", "failed func:Describe line:17"},
    {"failed", "", "17", "failed line:17"},
    {"failed", "Describe", "", "failed func:Describe"},
    {"failed", "", "", "failed"},
    {"", "", "", ""},
};

class ExceptionWhatText : public ::testing::TestWithParam<WhatCase>
{
};

TEST_P (ExceptionWhatText, JoinsThePartsThatAreThere)
{
    const AAX::Exception::Any error (GetParam().message, GetParam().function, GetParam().line);
    // The copy is checked part by part, which shows copying keeps the stored parts and not just
    // the joined text.
    const AAX::Exception::Any copy = error;

    EXPECT_EQ (error.What(), GetParam().whatText);
    EXPECT_EQ (copy.What(), GetParam().whatText);
    EXPECT_EQ (copy.Message(), GetParam().message);
    EXPECT_EQ (copy.Function(), GetParam().function);
    EXPECT_EQ (copy.Line(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P (Parts, ExceptionWhatText, ::testing::ValuesIn (whatCases));

TEST (ResultError, MessageIsTheNameAndNumber)
{
    const AAX::Exception::ResultError error (-20004);

    EXPECT_EQ (error.Result(), -20004);
    EXPECT_EQ (error.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
    // ResultError leaves function and line empty, so What is just "name (number)".
    EXPECT_TRUE (error.Function().empty());
    EXPECT_TRUE (error.Line().empty());
    // An unknown code still gets a message, with the placeholder name and its number.
    EXPECT_EQ (AAX::Exception::ResultError (-333).What(), "<unknown error code> (-333)");
}

TEST (ResultError, CaughtAsTheBaseButNotAsAStandardException)
{
    // These are compile-time checks. A handler for std::exception would not catch these errors,
    // and a handler for Any catches ResultError.
    static_assert (std::is_base_of_v<AAX::Exception::Any, AAX::Exception::ResultError>);
    static_assert (!std::is_base_of_v<std::exception, AAX::Exception::Any>);

    try
    {
        throw AAX::Exception::ResultError (-20009);
    }
    catch (const AAX::Exception::Any& error)
    {
        EXPECT_EQ (error.What(), "AAX_ERROR_UNIMPLEMENTED (-20009)");
    }
}
} // namespace
