/*
 * Tests the A/B comparison held by the processor, where keep() copies the live parameter values
 * into a held snapshot and swapAB() exchanges the live values with that snapshot. The fixture
 * scatters values with a seeded Random and records them in the processor's parameter order. The
 * tests then compare the live values with the defaults or with earlier recordings. The parameters
 * "preset", "input_plot" and "output_plot" take no part in any swap and must keep whatever value
 * they held.
 */
#include "presets/ABSnapshot.h"
#include "processor/MultiAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
class ABCompare : public ::testing::Test
{
protected:
    MultiAudioProcessor processor;
    // A reference into the fixture's own processor, so it has to be declared after processor:
    // members are built in declaration order, and the reference needs a constructed object to bind
    // to.
    state::ABSnapshot& ab = processor.abSnapshot;

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }

    std::vector<float> values()
    {
        std::vector<float> result;
        for (auto* each : processor.getParameters())
            result.push_back (each->getValue());
        return result;
    }

    // Values fall between 0.05 and 0.95 of the normalised range, so no parameter sits at either
    // end of its range.
    void setValues (juce::Random random)
    {
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost (0.05f + 0.9f * random.nextFloat());
    }

    static bool isExcluded (const juce::AudioProcessorParameter* each)
    {
        const auto& id = dynamic_cast<const juce::AudioProcessorParameterWithID*> (each)->paramID;
        return id == "preset" || id == "input_plot" || id == "output_plot";
    }
};

TEST_F (ABCompare, theProcessorsSnapshotStartsEmpty)
{
    EXPECT_EQ (ab.getSnapshot().getTagName(), "AB");
    EXPECT_EQ (ab.getSnapshot().getNumAttributes(), 0);
}

// Nothing has been kept, so the held snapshot is empty. The first swap therefore resets each
// parameter that takes part to its default while it stores the live values, and the second swap
// puts those values back exactly.
TEST_F (ABCompare, theFirstSwapBeforeAnyKeepGoesToDefaultsAndTheSecondComesBack)
{
    setValues (juce::Random (1));
    const auto before = values();

    ab.swapAB();

    const auto& all = processor.getParameters();
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ (all[i]->getValue(), isExcluded (all[i]) ? before[(size_t)i] : all[i]->getDefaultValue()) << i;

    ab.swapAB();

    EXPECT_EQ (values(), before);
}

TEST_F (ABCompare, keepThenSwapComparesWithWhatWasKept)
{
    setValues (juce::Random (2));
    const auto kept = values();
    ab.keep();
    setValues (juce::Random (3));
    parameter ("preset").setValueNotifyingHost (0.5f);
    parameter ("input_plot").setValueNotifyingHost (1.0f);
    const auto changed = values();

    ab.swapAB();
    const auto& all = processor.getParameters();
    for (int i = 0; i < all.size(); ++i)
        EXPECT_EQ (all[i]->getValue(), isExcluded (all[i]) ? changed[(size_t)i] : kept[(size_t)i]) << i;

    ab.swapAB();
    EXPECT_EQ (values(), changed);

    // Two more swaps bring back the same side, which shows that a swap exchanges the two sides and
    // never overwrites either one.
    ab.swapAB();
    ab.swapAB();
    EXPECT_EQ (values(), changed);
}

TEST_F (ABCompare, theHeldSnapshotNeverHoldsTheExcludedParameters)
{
    ab.keep();
    ab.swapAB();

    for (const auto* id : {"preset", "input_plot", "output_plot"})
        EXPECT_FALSE (ab.getSnapshot().hasAttribute (id)) << id;
    // The processor's 73 parameters less the three excluded ones leave the 70 attributes expected
    // here.
    EXPECT_EQ (ab.getSnapshot().getNumAttributes(), 70);
}
} // namespace
