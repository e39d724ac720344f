// The framework's adapter counts changes of its own on whichever thread they happen, while the host's updates
// count theirs on its main thread; and a host may update one parameter on two threads at once. Run under
// ThreadSanitizer in CI.

#include "TestEffect.h"
#include "TestInstanceHost.h"

#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
#include <thread>

TEST (EffectParametersThreads, ChangesCountedOnAnotherThreadAreNotLost)
{
    TestInstanceHost host;
    auto* effect = new TestEffect ({TestEffect::FloatParameter ("p", "P")});
    ASSERT_EQ (host.Initialize (effect->Primary()), AAX_SUCCESS);

    constexpr int changesEach = 5000;
    std::thread adapter (
        [effect]
        {
            for (int change = 0; change < changesEach; ++change)
                effect->CountChange();
        });

    // Every update alternates between two values, so each one is a change.
    for (int change = 0; change < changesEach; ++change)
        EXPECT_EQ (
            effect->UpdateParameterNormalizedValue ("p", change % 2 == 0 ? 0.75 : 0.25, AAX_eUpdateSource_Parameter),
            AAX_SUCCESS);

    adapter.join();
    int32_t changes = 0;
    EXPECT_EQ (effect->GetNumberOfChanges (&changes), AAX_SUCCESS);
    EXPECT_EQ (changes, 2 * changesEach);
}

namespace
{
// The value the host was last told of a parameter, through its automation's current-value slot; NaN when none.
double LastReportedValue (const TestInstanceHost& host, const std::string& parameterId)
{
    constexpr int currentValueSlot = 6;
    const auto calls = host.automation.Calls();

    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->slot == currentValueSlot && call->arguments.rfind (parameterId + ",", 0) == 0)
            return std::stod (call->arguments.substr (parameterId.size() + 1));

    return std::nan ("");
}

double HeldValue (AAX_IACFEffectParameters_V4& effect, const char* parameterId)
{
    double value = std::nan ("");
    effect.GetParameterNormalizedValue (parameterId, &value);
    return value;
}

// An instance of one float parameter "p", initialised by its host.
class EffectParametersReportThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        effect = new TestEffect ({TestEffect::FloatParameter ("p", "P")});
        ASSERT_EQ (host.Initialize (effect->Primary()), AAX_SUCCESS);
    }

    AAX_Result Update (double value)
    {
        return effect->UpdateParameterNormalizedValue ("p", value, AAX_eUpdateSource_Parameter);
    }

    TestInstanceHost host;
    TestEffect* effect = nullptr;
};
} // namespace

// One thread's update has changed the value and is about to tell the host when another thread's update changes it
// again and returns: the host must still be told the newer value last.
TEST_F (EffectParametersReportThreads, AnUpdateOvertakenBeforeItsReportLeavesTheHostWithTheNewerValue)
{
    std::thread second;
    std::promise<AAX_Result> secondUpdate;
    auto secondResult = secondUpdate.get_future();
    bool secondReturnedInTime = false;
    int reports = 0;

    host.automation.onCurrentValue = [&] (const std::string&)
    {
        if (++reports > 1)
            return;

        second = std::thread ([&] { secondUpdate.set_value (Update (0.75)); });
        // The second update must not wait for the first one's report: a host that waits here would hang.
        secondReturnedInTime = secondResult.wait_for (std::chrono::seconds (10)) == std::future_status::ready;
    };

    EXPECT_EQ (Update (0.25), AAX_SUCCESS);
    host.automation.onCurrentValue = nullptr;
    ASSERT_TRUE (second.joinable()) << "the host was not told the first value";
    second.join();

    EXPECT_TRUE (secondReturnedInTime);
    EXPECT_EQ (secondResult.get(), AAX_SUCCESS);
    EXPECT_EQ (HeldValue (*effect, "p"), 0.75);
    EXPECT_EQ (LastReportedValue (host, "p"), 0.75);
}

// Two host threads update the parameter at the same moment, round after round: after each round the host was last
// told the value the parameter holds.
TEST_F (EffectParametersReportThreads, AfterEveryRaceTheHostWasLastToldTheHeldValue)
{
    constexpr int rounds = 3000;
    std::atomic<int> round{0};
    std::atomic<int> finished{0};

    // Each round's two values differ from each other and from the last round's.
    const auto updater = [&] (double base)
    {
        for (int each = 1; each <= rounds; ++each)
        {
            while (round.load() < each)
                std::this_thread::yield();

            EXPECT_EQ (Update (base + (each % 100) / 1000.0), AAX_SUCCESS);
            ++finished;
        }
    };

    std::thread first (updater, 0.1);
    std::thread second (updater, 0.6);
    int wrong = 0;

    for (int each = 1; each <= rounds; ++each)
    {
        round = each;

        while (finished.load() < 2 * each)
            std::this_thread::yield();

        // The log keeps six digits; the values of one round lie far further apart.
        if (!(std::abs (LastReportedValue (host, "p") - HeldValue (*effect, "p")) < 1.0e-5))
            ++wrong;

        host.automation.ClearCalls();
    }

    first.join();
    second.join();
    EXPECT_EQ (wrong, 0) << "rounds of " << rounds << " that left the host told an older value";
}
