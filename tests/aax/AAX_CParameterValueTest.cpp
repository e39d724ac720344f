/*
 * Tests AAX_CParameterValue<float>. An identifier of up to 31 characters is kept whole. A longer
 * one is cut to 31 characters and raises one host assertion. A null identifier reads as empty.
 * Only the float getter answers, and the other getters leave their outputs untouched. Clone gives
 * an independent copy. Each test relies on the fixture installing the host services before the
 * value is built, because that is how assertions raised by the constructor reach
 * host.services.assertions.
 */
#include "TestHost.h"

#include "AAX_CParameterValue.h"
#include "AAX_CString.h"
#include "AAX_VHostServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Assertions reach the host through the process-wide services, which every test shuts down again.
class ParameterValueTest : public ::testing::Test
{
protected:
    // Without this, an assertion raised while building a value would have no host to record it,
    // and the assertion counts below would see nothing.
    void SetUp() override { AAX_VHostServices::Set (host.factory.Unknown()); }
    // Resetting to null keeps later tests from reaching host services that belong to this
    // fixture's host after it is gone.
    void TearDown() override { AAX_VHostServices::Set (nullptr); }

    TestHost host;
};

TEST_F (ParameterValueTest, IdentifierOf31CharactersIsKeptWhole)
{
    const std::string identifier (31, 'a');
    const AAX_CParameterValue<float> value (identifier.c_str(), 0.5f);

    EXPECT_EQ (std::string (value.Identifier()), identifier);
    EXPECT_TRUE (host.services.assertions.empty());
}

TEST_F (ParameterValueTest, LongerIdentifiersAreReportedAndCutTo31Characters)
{
    // 32 is one past the limit and 40 is well past it. With the final 'z', a 32-character
    // identifier must come back as 31 'b's, which shows the tail is what gets dropped.
    for (const size_t length : {size_t (32), size_t (40)})
    {
        // The list is cleared on each pass so that each length is held to exactly one assertion of
        // its own.
        host.services.assertions.clear();
        const std::string identifier = std::string (length - 1, 'b') + 'z';
        const AAX_CParameterValue<float> value (identifier.c_str(), 0.5f);

        EXPECT_EQ (std::string (value.Identifier()), identifier.substr (0, 31));
        ASSERT_EQ (host.services.assertions.size(), 1u);
        EXPECT_EQ (host.services.assertions[0].note, "len < eParemeterDefaultMaxIdentifierSize");
        EXPECT_EQ (host.services.assertions[0].flags, 1);
    }
}

TEST_F (ParameterValueTest, NullIdentifierIsEmpty)
{
    const AAX_CParameterValue<float> value (nullptr, 0.5f);

    EXPECT_STREQ (value.Identifier(), "");
}

TEST_F (ParameterValueTest, OnlyTheFloatIsAnswered)
{
    const AAX_CParameterValue<float> value ("gain", 0.75f);
    // Each output starts with a value that its getter would not produce, so a failing getter that
    // wrote anything would show.
    bool asBool = true;
    int32_t asInt = 17;
    float asFloat = 0.0f;
    double asDouble = 3.0;
    AAX_CString asText ("untouched");

    EXPECT_FALSE (value.GetValueAsBool (&asBool));
    EXPECT_FALSE (value.GetValueAsInt32 (&asInt));
    EXPECT_FALSE (value.GetValueAsDouble (&asDouble));
    EXPECT_FALSE (value.GetValueAsString (&asText));
    EXPECT_TRUE (value.GetValueAsFloat (&asFloat));
    // A null output pointer is refused even for the float the value holds.
    EXPECT_FALSE (value.GetValueAsFloat (nullptr));

    EXPECT_TRUE (asBool);
    EXPECT_EQ (asInt, 17);
    EXPECT_EQ (asDouble, 3.0);
    EXPECT_STREQ (asText.Get(), "untouched");
    EXPECT_EQ (asFloat, 0.75f);
}

TEST_F (ParameterValueTest, CloneIsAnIndependentCopy)
{
    AAX_CParameterValue<float> original ("drive-3", 0.25f);
    const std::unique_ptr<AAX_IParameterValue> copy (original.Clone());
    // The original changes after cloning, so the copy still reading 0.25 shows that nothing is
    // shared.
    original.Set (0.5f);
    float copied = 0.0f;

    ASSERT_NE (copy.get(), &original);
    EXPECT_STREQ (copy->Identifier(), "drive-3");
    // Different pointers show the copy holds its own identifier text rather than pointing at the
    // original's.
    EXPECT_NE (copy->Identifier(), original.Identifier());
    EXPECT_TRUE (copy->GetValueAsFloat (&copied));
    EXPECT_EQ (copied, 0.25f);
    EXPECT_TRUE (host.services.assertions.empty());
}
} // namespace
