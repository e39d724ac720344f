/*
 * Tests AAX_CParameter<float> with a linear taper and the three-decimal display: step arithmetic,
 * clamping of out-of-range and non-finite input on every route, shortened names, text conversions,
 * taper and display changes, and the calls sent to the host's automation. A TestHost stands in for
 * the host. The fixture installs its factory as the host services, so failed assertions are
 * recorded, and wraps its controller in an automation delegate for tests that attach one. With a
 * delegate attached, SetNormalizedValue only asks the host, and UpdateNormalizedValue stores the
 * value and posts it; the tests check that order of calls.
 */
#include "TestCaseName.h"
#include "TestHost.h"

#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VHostServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Doubles, because the normalized routes take doubles; float rows use their own limits.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

using Parameter = AAX_CParameter<float>;
using Taper = AAX_CLinearTaperDelegate<float, 0>;
using Display = AAX_CNumberDisplayDelegate<float, 3>;

// The host's automation as slot:arguments, in the order the calls arrived (3 register, 4 unregister, 5 set request,
// 6 current value, 7 touch, 8 release).
std::vector<std::string> AutomationCalls (const TestHost& host)
{
    std::vector<std::string> calls;

    for (const auto& call : host.automation.Calls())
        calls.push_back (std::to_string (call.slot) + ":" + call.arguments);

    return calls;
}

// Starts at -99 so a failed read cannot pass as a real value; the read itself must succeed.
float CurrentValue (const AAX_IParameter& parameter)
{
    float value = -99.0f;
    EXPECT_TRUE (parameter.GetValueAsFloat (&value));
    return value;
}

// A parameter as the framework's adapter makes them: a taper from 0 to 1 and the three-decimal display. The host
// services are started so that assertions can be seen; every test shuts them down again.
class ParameterTest : public ::testing::Test
{
protected:
    // Set in SetUp and cleared in TearDown, so the global host services never point at this
    // fixture's host after it is destroyed.
    void SetUp() override { AAX_VHostServices::Set (host.factory.Unknown()); }
    void TearDown() override { AAX_VHostServices::Set (nullptr); }

    // Defaults to identifier gain and a taper from 0 to 1; the name is always Gain.
    static std::unique_ptr<Parameter> Make (float defaultValue, const Taper& taper = Taper (0.0f, 1.0f),
                                            const char* identifier = "gain")
    {
        return std::make_unique<Parameter> (identifier, AAX_CString ("Gain"), defaultValue, taper, Display(), true);
    }

    // Notes of the recorded assertions, in the order they were raised.
    std::vector<std::string> Assertions() const
    {
        std::vector<std::string> notes;

        for (const auto& assertion : host.services.assertions)
            notes.push_back (assertion.note);

        return notes;
    }

    TestHost host;
    // Initialized after host, which is declared first, so the host's controller already exists.
    AAX_VAutomationDelegate automation{host.controller.Unknown()};
};

TEST_F (ParameterTest, NewParameterHas128StepsAndItsConstrainedDefault)
{
    struct DefaultCase
    {
        float defaultValue;
        float current;
    };

    // Worked clamps: 1.7 becomes the taper's top of 1, -3 becomes 0, NaN becomes 0 and infinity
    // becomes 1.
    const DefaultCase cases[] = {{0.25f, 0.25f},
                                 {1.7f, 1.0f},
                                 {-3.0f, 0.0f},
                                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                 {std::numeric_limits<float>::infinity(), 1.0f}};

    for (const auto& row : cases)
    {
        const auto parameter = Make (row.defaultValue);

        EXPECT_EQ (parameter->GetNumberOfSteps(), 128u);
        EXPECT_EQ (parameter->GetType(), AAX_eParameterType_Continuous);
        EXPECT_EQ (parameter->GetOrientation(), 0);
        EXPECT_EQ (CurrentValue (*parameter), row.current) << row.defaultValue;
        EXPECT_TRUE (parameter->Automatable());
    }

    // None of these defaults raises an assertion; out-of-range defaults are clamped without one.
    EXPECT_TRUE (Assertions().empty());
}

TEST_F (ParameterTest, StepsFollowTheStepSize)
{
    const auto parameter = Make (0.0f);

    // With 128 steps the step size is 1/127: 0.5 * 127 = 63.5 rounds to step 64, and 1.0 gives the
    // last step, 127.
    EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (0.5), 64u);
    EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (0.0), 0u);
    EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (1.0), 127u);
    EXPECT_DOUBLE_EQ (parameter->GetNormalizedValueFromStep (64), 64.0 / 127.0);
    EXPECT_EQ (parameter->GetNormalizedValueFromStep (127), 1.0);
    // Steps beyond 127, up to the largest uint32, give 1.0 rather than more.
    EXPECT_EQ (parameter->GetNormalizedValueFromStep (200), 1.0);
    EXPECT_EQ (parameter->GetNormalizedValueFromStep (std::numeric_limits<uint32_t>::max()), 1.0);

    parameter->SetStepValue (32);
    EXPECT_EQ (parameter->GetStepValue(), 32u);
    // Step 32 stores 32/127 of the way through the taper from 0 to 1.
    EXPECT_FLOAT_EQ (CurrentValue (*parameter), 32.0f / 127.0f);
}

struct StepCase
{
    const char* name;
    double normalized;
    uint32_t step;
};

void PrintTo (const StepCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Whatever the host sends, the step index is defined and within 0 to 127.
const StepCase stepCases[] = {
    {"below range", -0.3, 0},
    {"above range", 1.7, 127},
    {"NaN", nan, 0},
    {"plus infinity", inf, 127},
    {"minus infinity", -inf, 0},
    {"huge", 1e300, 127},
    {"most negative", -1e300, 0},
    {"just below half a step", 0.5 / 127.0 - 1e-9, 0},
};

class StepFromNormalized : public ::testing::TestWithParam<StepCase>
{
};

TEST_P (StepFromNormalized, IsClampedToTheSteps)
{
    // Built directly, without the fixture's host services.
    const Parameter parameter ("gain", AAX_CString ("Gain"), 0.0f, Taper (0.0f, 1.0f), Display(), true);

    // The last row checks rounding: (0.5/127 - 1e-9) * 127 is just under 0.5, so it goes to step
    // 0, not 1.
    EXPECT_EQ (parameter.GetStepValueFromNormalizedValue (GetParam().normalized), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P (Cases, StepFromNormalized, ::testing::ValuesIn (stepCases), TestCaseName<StepCase>);

TEST_F (ParameterTest, OneStepMakesEveryStepOperationZero)
{
    const auto parameter = Make (0.5f);
    // With one step, every step conversion gives 0 or 0.0.
    parameter->SetNumberOfSteps (1);

    EXPECT_EQ (parameter->GetStepValue(), 0u);
    EXPECT_EQ (parameter->GetStepValueFromNormalizedValue (0.9), 0u);
    EXPECT_EQ (parameter->GetNormalizedValueFromStep (5), 0.0);

    // Step 1 does not exist with one step, and the stored 0.5 is left as it was.
    parameter->SetStepValue (1);
    EXPECT_EQ (CurrentValue (*parameter), 0.5f);
}

TEST_F (ParameterTest, ZeroStepsAreReportedAndRefused)
{
    const auto parameter = Make (0.5f);
    parameter->SetNumberOfSteps (7);
    // 0 is refused with an assertion, and the earlier 7 stays.
    parameter->SetNumberOfSteps (0);

    EXPECT_EQ (parameter->GetNumberOfSteps(), 7u);
    EXPECT_EQ (Assertions(), std::vector<std::string>{"0 < numSteps"});
    EXPECT_EQ (host.services.assertions[0].flags, 1);
}

TEST_F (ParameterTest, ShortenedNamePicksTheLongestThatFits)
{
    Parameter parameter ("gain", AAX_CString ("Output Gain Control!"), 0.0f, Taper(), Display(), true);
    ASSERT_EQ (parameter.Name().Length(), 20u);

    // With no shortened names, even a maximum of 3 gives the full 20-character name.
    EXPECT_STREQ (parameter.ShortenedName (3).Get(), "Output Gain Control!");

    parameter.AddShortenedName (AAX_CString ("Gain"));
    parameter.AddShortenedName (AAX_CString ("Out Gain"));

    // Worked picks: a maximum of 6 rules out Out Gain (8 characters) and leaves Gain (4); at 3
    // nothing fits and Gain, the shortest, is returned; 20 or more fits the full name; -1 and the
    // lowest int32 give the full name.
    const std::pair<int32_t, const char*> cases[] = {
        {6, "Gain"},
        {8, "Out Gain"},
        {3, "Gain"},
        {20, "Output Gain Control!"},
        {100, "Output Gain Control!"},
        {-1, "Output Gain Control!"},
        {std::numeric_limits<int32_t>::min(), "Output Gain Control!"},
    };

    for (const auto& [maximum, expected] : cases)
        EXPECT_STREQ (parameter.ShortenedName (maximum).Get(), expected) << maximum;

    parameter.AddShortenedName (AAX_CString ("Outp"));
    // Outp and Gain both have four characters and fit 5; Outp is the one returned.
    EXPECT_STREQ (parameter.ShortenedName (5).Get(), "Outp");

    parameter.ClearShortenedNames();
    // Clearing leaves only the full name, whatever the maximum.
    EXPECT_STREQ (parameter.ShortenedName (5).Get(), "Output Gain Control!");
}

TEST_F (ParameterTest, AutomationRegistersAndUnregisters)
{
    {
        const auto parameter = Make (0.5f);
        parameter->SetAutomationDelegate (&automation);
        // Setting the same delegate again unregisters and registers again, and destruction at the
        // end of the block unregisters: 3, 4, 3, 4.
        parameter->SetAutomationDelegate (&automation);
    }

    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"3:gain", "4:gain", "3:gain", "4:gain"}));
}

TEST_F (ParameterTest, WithAutomationAValueChangeGoesToTheHostOnly)
{
    const auto parameter = Make (0.5f);
    parameter->SetAutomationDelegate (&automation);
    host.automation.ClearCalls();

    // With a delegate, this sends touch, a set request for 0.25 and release, and stores nothing:
    // the value is still 0.5.
    parameter->SetNormalizedValue (0.25);

    EXPECT_EQ (CurrentValue (*parameter), 0.5f);
    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"7:gain", "5:gain,0.25", "8:gain"}));

    host.automation.ClearCalls();
    // The host's answer: stores 0.25 and posts it as the current value, with no touch or release.
    parameter->UpdateNormalizedValue (0.25);

    EXPECT_EQ (CurrentValue (*parameter), 0.25f);
    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"6:gain,0.25"}));
}

TEST_F (ParameterTest, UnchangedUpdatePostsNothingUntilTheTaperChanges)
{
    const auto parameter = Make (0.5f);
    parameter->SetAutomationDelegate (&automation);
    host.automation.ClearCalls();

    // Equal to the stored 0.5, so nothing is posted.
    parameter->UpdateNormalizedValue (0.5);
    EXPECT_TRUE (AutomationCalls (host).empty());

    // Kept position: the taper change itself stores and posts the value again.
    parameter->SetTaperDelegate (Taper (0.0f, 1.0f), false);
    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"6:gain,0.5"}));

    // Kept value: the request goes to the host, and its answer is posted even though the value is unchanged.
    host.automation.ClearCalls();
    parameter->SetTaperDelegate (Taper (0.0f, 1.0f), true);
    parameter->UpdateNormalizedValue (0.5);

    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"7:gain", "5:gain,0.5", "8:gain", "6:gain,0.5"}));
}

TEST_F (ParameterTest, HostValuesOutOfRangeAreStoredWithinIt)
{
    struct UpdateCase
    {
        double normalized;
        float stored;
        const char* posted;
    };

    // The value received is posted back unchanged, except a non-finite one: the host gets the stored position.
    const UpdateCase cases[] = {{1.5, 1.0f, "6:gain,1.5"},
                                {-0.5, 0.0f, "6:gain,-0.5"},
                                {nan, 0.0f, "6:gain,0"},
                                {inf, 1.0f, "6:gain,1"},
                                {-inf, 0.0f, "6:gain,0"}};

    for (const auto& row : cases)
    {
        // A fresh parameter for each row, so each starts at 0.5 and the log holds only that row's
        // calls.
        const auto parameter = Make (0.5f);
        parameter->SetAutomationDelegate (&automation);
        host.automation.ClearCalls();

        parameter->UpdateNormalizedValue (row.normalized);

        EXPECT_EQ (CurrentValue (*parameter), row.stored) << row.normalized;
        EXPECT_EQ (AutomationCalls (host), std::vector<std::string>{row.posted}) << row.normalized;
    }
}

struct NonFiniteCase
{
    const char* name;
    // One route of change, applied to a parameter that starts at 0.5.
    std::function<void (AAX_IParameter&)> change;
    float stored;
};

void PrintTo (const NonFiniteCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Every route by which a host or a text sets a value ends within the taper's range.
const NonFiniteCase nonFiniteCases[] = {
    {"normalized NaN", [] (AAX_IParameter& p) { p.SetNormalizedValue (nan); }, 0.0f},
    {"normalized infinity", [] (AAX_IParameter& p) { p.SetNormalizedValue (inf); }, 1.0f},
    {"normalized minus infinity", [] (AAX_IParameter& p) { p.SetNormalizedValue (-inf); }, 0.0f},
    {"float NaN", [] (AAX_IParameter& p) { p.SetValueWithFloat (std::numeric_limits<float>::quiet_NaN()); }, 0.0f},
    {"float infinity", [] (AAX_IParameter& p) { p.SetValueWithFloat (std::numeric_limits<float>::infinity()); }, 1.0f},
    {"float huge", [] (AAX_IParameter& p) { p.SetValueWithFloat (1e30f); }, 1.0f},
    {"update NaN", [] (AAX_IParameter& p) { p.UpdateNormalizedValue (nan); }, 0.0f},
    {"step from NaN", [] (AAX_IParameter& p) { p.SetStepValue (p.GetStepValueFromNormalizedValue (nan)); }, 0.0f},
    {"text too large", [] (AAX_IParameter& p) { p.SetValueFromString (AAX_CString ("1e300")); }, 1.0f},
    {"text too small", [] (AAX_IParameter& p) { p.SetValueFromString (AAX_CString ("-1e300")); }, 0.0f},
    {"text NaN", [] (AAX_IParameter& p) { p.SetValueFromString (AAX_CString ("nan")); }, 0.5f},
    {"default NaN then reset",
     [] (AAX_IParameter& p)
     {
         p.SetNormalizedDefaultValue (nan);
         p.SetToDefaultValue();
     },
     0.0f},
    {"default infinity then reset",
     [] (AAX_IParameter& p)
     {
         p.SetNormalizedDefaultValue (inf);
         p.SetToDefaultValue();
     },
     1.0f},
};

class NonFiniteValues : public ::testing::TestWithParam<NonFiniteCase>
{
};

TEST_P (NonFiniteValues, NeverReachTheStoredValue)
{
    // Default 0.5, so a route that refuses its input, as "text NaN" does because the display
    // cannot read nan, leaves 0.5.
    Parameter parameter ("gain", AAX_CString ("Gain"), 0.5f, Taper (0.0f, 1.0f), Display(), true);

    GetParam().change (parameter);

    const float stored = CurrentValue (parameter);
    EXPECT_EQ (stored, GetParam().stored);
    // The normalized value and the default must stay finite too, not just the float read back.
    EXPECT_TRUE (std::isfinite (parameter.GetNormalizedValue()));
    EXPECT_TRUE (std::isfinite (parameter.GetNormalizedDefaultValue()));
}

INSTANTIATE_TEST_SUITE_P (Cases, NonFiniteValues, ::testing::ValuesIn (nonFiniteCases), TestCaseName<NonFiniteCase>);

TEST_F (ParameterTest, ConversionsWithoutStoringAreDefinedForEveryDouble)
{
    const auto parameter = Make (0.5f);
    float real = -1.0f;
    double normalized = -1.0;
    AAX_CString text;

    // NaN and minus infinity both map to the taper's bottom, 0.
    EXPECT_TRUE (parameter->GetFloatFromNormalizedValue (nan, &real));
    EXPECT_EQ (real, 0.0f);
    EXPECT_TRUE (parameter->GetFloatFromNormalizedValue (-inf, &real));
    EXPECT_EQ (real, 0.0f);
    EXPECT_TRUE (parameter->GetNormalizedValueFromFloat (std::numeric_limits<float>::infinity(), &normalized));
    EXPECT_EQ (normalized, 1.0);
    EXPECT_TRUE (parameter->GetStringFromNormalizedValue (nan, text));
    EXPECT_STREQ (text.Get(), "0.000");
    // Infinity maps to 1.0, whose text "1.000" cut to three characters is "1.0".
    EXPECT_TRUE (parameter->GetStringFromNormalizedValueMaxChars (inf, 3, text));
    EXPECT_STREQ (text.Get(), "1.0");
    // 1e300 is read as floatMax and then clamped to the normalized top, 1.0.
    EXPECT_TRUE (parameter->GetNormalizedValueFromString (AAX_CString ("1e300"), &normalized));
    EXPECT_EQ (normalized, 1.0);
    // None of these conversions stored anything.
    EXPECT_EQ (CurrentValue (*parameter), 0.5f);
}

TEST_F (ParameterTest, OnlyFloatConversionsSucceed)
{
    const auto parameter = Make (0.5f);
    double normalized = 9.0;
    bool asBool = true;
    int32_t asInt = 9;
    double asDouble = 9.0;

    EXPECT_FALSE (parameter->GetNormalizedValueFromBool (true, &normalized));
    EXPECT_FALSE (parameter->GetNormalizedValueFromInt32 (1, &normalized));
    EXPECT_FALSE (parameter->GetNormalizedValueFromDouble (0.25, &normalized));
    // Failed conversions leave their outputs as they were: each keeps its 9 or true.
    EXPECT_EQ (normalized, 9.0);
    EXPECT_FALSE (parameter->GetBoolFromNormalizedValue (0.25, &asBool));
    EXPECT_FALSE (parameter->GetInt32FromNormalizedValue (0.25, &asInt));
    EXPECT_FALSE (parameter->GetDoubleFromNormalizedValue (0.25, &asDouble));
    EXPECT_FALSE (parameter->GetValueAsBool (&asBool));
    EXPECT_FALSE (parameter->GetValueAsInt32 (&asInt));
    EXPECT_FALSE (parameter->GetValueAsDouble (&asDouble));
    EXPECT_TRUE (asBool);
    EXPECT_EQ (asInt, 9);
    EXPECT_EQ (asDouble, 9.0);

    EXPECT_FALSE (parameter->SetValueWithBool (false));
    EXPECT_FALSE (parameter->SetValueWithInt32 (0));
    EXPECT_FALSE (parameter->SetValueWithDouble (0.0));
    EXPECT_EQ (CurrentValue (*parameter), 0.5f);

    EXPECT_TRUE (parameter->GetNormalizedValueFromFloat (0.25f, &normalized));
    EXPECT_EQ (normalized, 0.25);
    EXPECT_TRUE (parameter->SetValueWithFloat (0.75f));
    EXPECT_EQ (CurrentValue (*parameter), 0.75f);
}

TEST_F (ParameterTest, TextsOfTheCurrentValueIgnoreTheMaximum)
{
    // A taper from 0 to 2000, so 1234.5678 is in range and not clamped.
    const auto parameter = Make (1234.5678f, Taper (0.0f, 2000.0f));
    AAX_CString text;

    // The maximum of 5 is ignored here, while the normalized-value form cuts "1234.568" to "1234."
    // and drops the point.
    EXPECT_TRUE (parameter->GetValueStringMaxChars (5, &text));
    EXPECT_STREQ (text.Get(), "1234.568");
    EXPECT_TRUE (parameter->GetStringFromNormalizedValueMaxChars (parameter->GetNormalizedValue(), 5, text));
    EXPECT_STREQ (text.Get(), "1234");

    AAX_CString asText ("old");
    EXPECT_TRUE (parameter->GetValueAsString (&asText));
    EXPECT_STREQ (asText.Get(), "1234.568");
    // A null output answers false.
    EXPECT_FALSE (parameter->GetValueAsString (nullptr));
}

TEST_F (ParameterTest, InvertedTaperTextsSucceed)
{
    const auto parameter = Make (0.25f, Taper (1.0f, 0.0f));
    AAX_CString text;

    // On the inverted taper from 1 to 0, normalized 0.25 is 1 - 0.25 = 0.75, and 1.0 is 0.
    EXPECT_TRUE (parameter->GetStringFromNormalizedValue (0.25, text));
    EXPECT_STREQ (text.Get(), "0.750");
    EXPECT_TRUE (parameter->GetStringFromNormalizedValueMaxChars (1.0, 8, text));
    EXPECT_STREQ (text.Get(), "0.000");
}

TEST_F (ParameterTest, TextsSetTheValueOrChangeNothing)
{
    const auto parameter = Make (0.5f);
    double normalized = 7.0;

    // The leading blank and the trailing unit are accepted, because the display reads only the
    // leading number.
    EXPECT_TRUE (parameter->SetValueFromString (AAX_CString (" 0.75 units")));
    EXPECT_EQ (CurrentValue (*parameter), 0.75f);

    EXPECT_FALSE (parameter->SetValueFromString (AAX_CString ("loud")));
    // Empty text fails, and normalized keeps its 7.
    EXPECT_FALSE (parameter->GetNormalizedValueFromString (AAX_CString (""), &normalized));
    EXPECT_EQ (CurrentValue (*parameter), 0.75f);
    EXPECT_EQ (normalized, 7.0);

    EXPECT_TRUE (parameter->SetValueWithString (AAX_CString ("0.125")));
    EXPECT_EQ (CurrentValue (*parameter), 0.125f);
}

TEST_F (ParameterTest, TaperChangeKeepsThePositionOrTheValue)
{
    const auto kept = Make (0.5f);
    // Kept position: normalized 0.5 on a taper from 0 to 10 becomes 5.
    kept->SetTaperDelegate (Taper (0.0f, 10.0f), false);
    EXPECT_EQ (CurrentValue (*kept), 5.0f);

    const auto preserved = Make (0.5f);
    preserved->SetTaperDelegate (Taper (0.0f, 10.0f), true);
    EXPECT_EQ (CurrentValue (*preserved), 0.5f);
    // Kept value: 0.5 on a taper from 0 to 10 is normalized 0.05.
    EXPECT_DOUBLE_EQ (preserved->GetNormalizedValue(), 0.05);

    // A taper of another value type is not the parameter's: nothing changes.
    preserved->SetTaperDelegate (AAX_CLinearTaperDelegate<double, 0> (0.0, 100.0), false);
    EXPECT_EQ (CurrentValue (*preserved), 0.5f);
    EXPECT_DOUBLE_EQ (preserved->GetNormalizedValue(), 0.05);
}

TEST_F (ParameterTest, DisplayChangeTellsTheHost)
{
    const auto parameter = Make (0.5f);
    parameter->SetAutomationDelegate (&automation);
    host.automation.ClearCalls();

    // Even an equal display makes the parameter post its current value, 0.5, to the host.
    parameter->SetDisplayDelegate (Display());

    EXPECT_EQ (AutomationCalls (host), (std::vector<std::string>{"6:gain,0.5"}));
}

TEST_F (ParameterTest, DefaultIsConstrainedWhenSetAndLeavesTheValue)
{
    const auto parameter = Make (0.5f);

    // 1.4 is clamped to 1.0 when set, and the current value is left alone until SetToDefaultValue.
    parameter->SetNormalizedDefaultValue (1.4);

    EXPECT_EQ (parameter->GetNormalizedDefaultValue(), 1.0);
    EXPECT_EQ (CurrentValue (*parameter), 0.5f);

    parameter->SetToDefaultValue();
    EXPECT_EQ (CurrentValue (*parameter), 1.0f);
}

TEST_F (ParameterTest, IdentifiersLongerThan31CharactersAreCut)
{
    // 31 characters is the longest identifier kept whole; one more character is cut back to the
    // first 31 with an assertion.
    const std::string whole (31, 'p');
    const std::string tooLong = whole + "q";

    const auto kept = Make (0.0f, Taper(), whole.c_str());
    EXPECT_EQ (std::string (kept->Identifier()), whole);
    EXPECT_TRUE (Assertions().empty());

    const auto cut = Make (0.0f, Taper(), tooLong.c_str());
    EXPECT_EQ (std::string (cut->Identifier()), whole);
    EXPECT_EQ (Assertions(), std::vector<std::string>{"len < eParemeterDefaultMaxIdentifierSize"});

    // The cloned value carries the cut identifier too; the unique_ptr owns the clone.
    const std::unique_ptr<AAX_IParameterValue> value (cut->CloneValue());
    EXPECT_EQ (std::string (value->Identifier()), whole);
}

TEST_F (ParameterTest, TouchAndReleaseWithoutAutomationDoNothing)
{
    const auto parameter = Make (0.5f);

    parameter->Touch();
    parameter->Release();
    // Without a delegate, touch and release send nothing, and SetNormalizedValue stores the value
    // directly instead of asking the host.
    parameter->SetNormalizedValue (0.25);

    EXPECT_EQ (CurrentValue (*parameter), 0.25f);
    EXPECT_TRUE (AutomationCalls (host).empty());
}
} // namespace
