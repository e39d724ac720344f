/*
 * Checks how trace messages, assertion reports and checked results reach the host through the
 * process-wide host-services proxy. The StartedModule tests run with that proxy installed over a
 * TestHost, and the ModuleNotStarted tests run with no proxy set. Each started test reads back the
 * traces and assertions recorded by the fake host's services. SetUp must run before any trace so
 * that the proxy points at this test's host, and TearDown clears it so that later unstarted tests
 * find a null proxy.
 */
#include "TestHost.h"

#include "AAX_Assert.h"
#include "AAX_CheckedResult.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VHostServices.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A started module: the process-wide host-services proxy exists over the test host.
class StartedModule : public ::testing::Test
{
protected:
    void SetUp() override { AAX_VHostServices::Set (host.factory.Unknown()); }
    void TearDown() override { AAX_VHostServices::Set (nullptr); }

    // Its services record the traces and assertions that the proxy forwards, and the tests read
    // them back.
    TestHost host;
};

TEST_F (StartedModule, TraceFormatsAndPassesThePriority)
{
    const AAX_Result result =
        AAX::TraceToHost (AAX_eTracePriority_Library, "%s: %d of %ld", "bands", 6, static_cast<long> (-20004));

    // 1004 is what the fake host's trace call answers. It is passed back unchanged.
    EXPECT_EQ (result, 1004);
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x08000000);
    EXPECT_EQ (host.services.traces[0].message, "bands: 6 of -20004");
}

TEST_F (StartedModule, LongTraceIsCutTo511Characters)
{
    // 2000 characters plus the trailing "!" are over the limit. The message is cut to its first
    // 511 characters, so the "!" is lost as well.
    const std::string longText (2000, 'a');

    AAX::TraceToHost (AAX_eTracePriority_Library, "%s!", longText.c_str());

    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].message, std::string (511, 'a'));
}

TEST_F (StartedModule, FailedConditionIsReportedAndTheCallerCarriesOn)
{
    int numSteps = 0;
    bool carriedOn = false;

    AAX_ASSERT (0 < numSteps);
    // __LINE__ - 1 is the line of the AAX_ASSERT call, which the report must carry.
    const int line = __LINE__ - 1;
    // Reaching this line shows that a failed assertion neither stops nor throws.
    carriedOn = true;

    EXPECT_TRUE (carriedOn);
    ASSERT_EQ (host.services.assertions.size(), 1u);
    EXPECT_EQ (host.services.assertions[0].note, "0 < numSteps");
    EXPECT_EQ (host.services.assertions[0].file, __FILE__);
    EXPECT_EQ (host.services.assertions[0].line, line);
    EXPECT_EQ (host.services.assertions[0].flags, 1);
}

TEST_F (StartedModule, HeldConditionReportsNothing)
{
    const int numSteps = 3;

    AAX_ASSERT (0 < numSteps);

    EXPECT_TRUE (host.services.assertions.empty());
}

TEST_F (StartedModule, CheckedResultThrowsOnceWithItsTraceLine)
{
    AAX_CheckedResult checked;
    // A default checked result holds success, so Check and assigning success throw nothing and
    // trace nothing.
    EXPECT_NO_THROW (checked.Check());
    EXPECT_NO_THROW (checked = AAX_SUCCESS);
    EXPECT_TRUE (host.services.traces.empty());

    try
    {
        // Assigning a failure throws at once, and the catch below checks the result and its text
        // form.
        checked = AAX_ERROR_NULL_OBJECT;
        ADD_FAILURE() << "a failed result should throw";
    }
    catch (const AAX::Exception::ResultError& error)
    {
        EXPECT_EQ (error.Result(), -20004);
        EXPECT_EQ (error.What(), "AAX_ERROR_NULL_OBJECT (-20004)");
    }

    // After the throw, the current value is back to success while LastError keeps the failure. A
    // later Check therefore does not throw again.
    EXPECT_EQ (checked.Current(), AAX_SUCCESS);
    EXPECT_EQ (checked.LastError(), -20004);
    EXPECT_NO_THROW (checked.Check());

    // Exactly one trace, at priority 0x04000000, records the throw.
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x04000000);
    EXPECT_EQ (host.services.traces[0].message, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST (ModuleNotStarted, TraceReturnsZeroAndReachesNoHost)
{
    TestHost host;
    // No fixture ran, so no proxy is set. The trace still returns success, but the local host
    // records nothing.
    ASSERT_EQ (AAX_VHostServices::Get(), nullptr);

    EXPECT_EQ (AAX::TraceToHost (AAX_eTracePriority_Library, "%s", "dropped"), AAX_SUCCESS);
    EXPECT_TRUE (host.services.traces.empty());
}

TEST (ModuleNotStarted, AssertionIsDroppedAndTheCallerCarriesOn)
{
    bool carriedOn = false;

    // carriedOn is false, so the condition fails. With no proxy, the report is dropped.
    AAX_ASSERT (carriedOn);
    carriedOn = true;

    EXPECT_TRUE (carriedOn);
}

TEST (ModuleNotStarted, CheckedResultStillThrows)
{
    AAX_CheckedResult checked;

    // Throwing does not depend on the proxy. LastError still keeps the failure afterwards.
    EXPECT_THROW (checked = AAX_ERROR_UNIMPLEMENTED, AAX::Exception::ResultError);
    EXPECT_EQ (checked.LastError(), AAX_ERROR_UNIMPLEMENTED);
}
} // namespace
