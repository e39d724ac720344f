// The framework's adapter counts changes of its own on whichever thread they happen, while the host's updates
// count theirs on its main thread; run under ThreadSanitizer in CI.

#include "TestEffect.h"
#include "TestInstanceHost.h"

#include "AAX_Errors.h"

#include <gtest/gtest.h>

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
