/*
 * Checks the factory preset list built into the binary: its shape, its exact bytes, the normalised
 * numbers it stores, and what selecting a preset does to the processor. The FactoryPresets fixture
 * parses the list through PresetStore::parseFactoryPresets for each test and finds presets by
 * their presetName attribute. FactoryPresetsApplied builds a PresetStore over a file in a
 * temporary folder and selects presets by their 1-based id. It then reads back the raw,
 * unnormalised parameter values.
 */
#include "PresetsTestSupport.h"
#include "presets/PresetStore.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
// Collects attribute names in their stored order, so comparing StringArrays checks the order as
// well as which names are present.
juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));
    return names;
}

// The attribute order of every factory preset but the placeholder.
juce::StringArray factoryAttributeOrder()
{
    // Five global attributes come first, then nine per band for six bands, then five crossovers,
    // with the name last: 5 + 54 + 5 + 1 = 65 names.
    juce::StringArray names{"output", "output_plot", "input_plot", "numCrossovers", "bypass"};
    for (size_t band = 0; band < 6; ++band)
        names.addArray ({typeId (band), mixId (band), compgainId (band), gainId (band), activeId (band), soloId (band),
                         frequencyLowpassId (band), frequencyHighpassId (band), oversamplingId (band)});
    for (size_t crossover = 0; crossover < 5; ++crossover)
        names.add (frequencyCrossoverId (crossover));
    names.add ("presetName");
    return names;
}

// Decoded once when the program starts, from the embedded file; the tests compare against it byte
// for byte.
const juce::String factoryText =
    juce::String::fromUTF8 (BinaryData::FactoryPresets_xml, BinaryData::FactoryPresets_xmlSize);

class FactoryPresets : public ::testing::Test
{
protected:
    const std::unique_ptr<juce::XmlElement> presets = state::PresetStore::parseFactoryPresets();

    // Returns the first child whose presetName matches. It throws when no child matches, so an
    // unknown name fails the test instead of handing back a dangling reference.
    const juce::XmlElement& named (const juce::String& name) const
    {
        for (const auto* child : presets->getChildIterator())
            if (child->getStringAttribute ("presetName") == name)
                return *child;
        throw std::runtime_error ("no factory preset named " + name.toStdString());
    }
};

TEST_F (FactoryPresets, holdTwentyThreeNamedPresetsInOrder)
{
    ASSERT_NE (presets, nullptr);
    EXPECT_EQ (presets->getTagName(), "PRESETS");
    // ASSERT ends the test here, because the loops below index children 0 to 22 without any bounds
    // check.
    ASSERT_EQ (presets->getNumChildElements(), 23);

    const auto& names = factoryPresetNames();
    for (int i = 0; i < 23; ++i)
    {
        const auto* child = presets->getChildElement (i);
        // Tags run from preset1 to preset23, one above the child index.
        EXPECT_EQ (child->getTagName(), "preset" + juce::String (i + 1));
        EXPECT_EQ (child->getStringAttribute ("presetName"), names[i]);
    }

    // The first child is the placeholder, which holds only bypass and its name.
    EXPECT_EQ (attributeNames (*presets->getChildElement (0)), juce::StringArray ({"bypass", "presetName"}));
    for (int i = 1; i < 23; ++i)
        EXPECT_EQ (attributeNames (*presets->getChildElement (i)), factoryAttributeOrder()) << i;
}

TEST_F (FactoryPresets, areTextThatJucesWriterReproducesByteForByte)
{
    // Serialising the parsed list in the store's file format must give back exactly the embedded
    // text, so the writer and the shipped file agree.
    EXPECT_EQ (presets->toString (state::PresetStore::getFileFormat()), factoryText);
    // Only printable ASCII plus CR, LF and tab may appear.
    EXPECT_TRUE (factoryText.containsOnly ("\r\n\t !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"));
    // Once every CRLF pair is removed, no LF may remain, which means every line break is CRLF.
    EXPECT_EQ (factoryText.replace ("\r\n", "").indexOfChar ('\n'), -1);
    EXPECT_TRUE (factoryText.endsWith ("</PRESETS>\r\n"));
}

TEST_F (FactoryPresets, holdOnlyNormalisedNumbers)
{
    for (const auto* child : presets->getChildIterator())
    {
        for (int i = 0; i < child->getNumAttributes(); ++i)
        {
            if (child->getAttributeName (i) == "presetName")
                continue;
            const auto& text = child->getAttributeValue (i);
            // Each value must be digits with a decimal point and no sign or exponent, so a whole
            // value is written as 1.0 and not 1.
            EXPECT_TRUE (text.containsOnly ("0123456789.") && text.containsChar ('.')) << text;
            EXPECT_GE (text.getDoubleValue(), 0.0);
            EXPECT_LE (text.getDoubleValue(), 1.0);
        }
        // More than two attributes marks a full preset, as opposed to the placeholder.
        if (child->getNumAttributes() > 2)
        {
            EXPECT_EQ (child->getStringAttribute ("output"), "0.6242951154708862");
            EXPECT_EQ (child->getStringAttribute ("bypass"), "0.0");
            EXPECT_EQ (child->getStringAttribute ("output_plot"), "1.0");
            EXPECT_EQ (child->getStringAttribute ("input_plot"), "1.0");
        }
    }
}

TEST_F (FactoryPresets, keepTheirCrossoverCountsSolosAndSwitchedOffBands)
{
    // numCrossovers is stored normalised. The applied tests below show that 0.3333333432674408
    // yields 2 crossovers and 1.0 yields 6.
    const std::pair<const char*, const char*> counts[] = {
        {"Bass - Clarity", "0.3333333432674408"},
        {"Bass - Fuzz", "0.3333333432674408"},
        {"Bass - Growl", "0.3333333432674408"},
        {"Dums - Lift", "0.6666666865348816"},
        {"Drums - Presence", "0.6666666865348816"},
        {"Drums - Punch", "0.6666666865348816"},
        {"Drums - Sizzle", "0.5"},
        {"Guitar - Crush", "0.3333333432674408"},
        {"Guitar - Metal", "0.1666666716337204"},
        {"Guitar - Presence", "0.3333333432674408"},
        {"Guitar - Slide", "0.3333333432674408"},
        {"Guitar - Warm", "0.3333333432674408"},
        {"Guitar - Overdrive", "0.3333333432674408"},
        {"Vocal - Lift", "0.3333333432674408"},
        {"Vocal - Presence", "0.5"},
        {"Vocal -Overdrive", "0.5"},
        {"Vocal - Sizzle", "0.5"},
        {"Vocal - Subtle", "0.5"},
        {"Mastering - Garage", "0.5"},
        {"Mastering - Emphasis", "0.5"},
        {"Mastering - Shimmer", "1.0"},
        {"Mastering - Velvet", "0.8333333134651184"},
    };
    for (const auto& [name, count] : counts)
        EXPECT_EQ (named (name).getStringAttribute ("numCrossovers"), count) << name;

    // Gathers every soloed band across all presets. Exactly three exist, and they are listed in
    // preset order.
    juce::StringArray solos;
    for (const auto* child : presets->getChildIterator())
        for (size_t band = 0; band < 6; ++band)
            if (child->getStringAttribute (soloId (band)) == "1.0")
                solos.add (child->getStringAttribute ("presetName") + " " + soloId (band));
    EXPECT_EQ (solos,
               juce::StringArray ({"Vocal - Lift solo-4", "Mastering - Garage solo-6", "Mastering - Emphasis solo-6"}));

    // Band indices here are 0-based; the failure message adds 1 to match the 1-based suffix of the
    // ids.
    const std::pair<const char*, size_t> switchedOff[] = {
        {"Bass - Clarity", 1},     {"Mastering - Garage", 4}, {"Mastering - Garage", 5},
        {"Mastering - Velvet", 1}, {"Mastering - Velvet", 2}, {"Mastering - Velvet", 5},
    };
    for (const auto& [name, band] : switchedOff)
        EXPECT_EQ (named (name).getStringAttribute (activeId (band)), "0.0") << name << " band " << band + 1;
}

TEST_F (FactoryPresets, bassClarityKeepsItsReferenceValues)
{
    const auto& clarity = named ("Bass - Clarity");
    // Spot checks across several bands and both outer crossovers catch a value in the shipped list
    // being changed.
    const std::pair<const char*, const char*> values[] = {
        {"type-1", "0.2222222238779068"},
        {"mix-1", "0.2344062775373459"},
        {"gain-1", "0.36"},
        {"frequency_lowpass-1", "0.3834655284881592"},
        {"oversampling-2", "0.3333333432674408"},
        {"mix-3", "0.8434219360351562"},
        {"compgain-4", "0.377465158700943"},
        {"gain-6", "0.37"},
        {"frequency_crossover-1", "0.3024119734764099"},
        {"frequency_crossover-5", "0.7805740833282471"},
    };
    for (const auto& [id, text] : values)
        EXPECT_EQ (clarity.getStringAttribute (id), text) << id;
}

class FactoryPresetsApplied : public ::testing::Test
{
protected:
    TemporaryFolder folder;
    MultiAudioProcessor processor;
    // Declared after folder and processor so that both are built before the store that uses them.
    state::PresetStore store{processor, folder.getChildFile ("presets.xml")};

    // Reads the unnormalised value, such as 170 for a crossover frequency or 2 for a choice index,
    // rather than the 0-to-1 value.
    float raw (const juce::String& id) { return processor.getValueTreeState().getRawParameterValue (id)->load(); }

    std::vector<float> values()
    {
        std::vector<float> result;
        for (auto* each : processor.getParameters())
            result.push_back (each->getValue());
        return result;
    }

    // Preset ids are 1-based positions in the name list. indexOf gives -1 for an unknown name,
    // which maps to id 0.
    int idOf (const juce::String& name) { return store.getPresetNames().indexOf (name) + 1; }
};

TEST_F (FactoryPresetsApplied, bassClaritySetsItsCountTypeAndFullMix)
{
    // Both parameters are moved off their start values first, so the checks show what the preset
    // does. output_mix returns to 100 although the factory attribute list has no output_mix, while
    // output_plot keeps 1 because snapshots leave it out.
    processor.getValueTreeState().getParameter ("output_mix")->setValueNotifyingHost (0.3f);
    processor.getValueTreeState().getParameter ("output_plot")->setValueNotifyingHost (1.0f);

    store.selectPreset (idOf ("Bass - Clarity"));

    EXPECT_EQ (raw ("numCrossovers"), 2.0f);
    EXPECT_EQ (raw ("type-1"), 2.0f);
    EXPECT_EQ (raw ("output_mix"), 100.0f);
    EXPECT_EQ (raw ("active-2"), 0.0f);
    EXPECT_EQ (raw ("output_plot"), 1.0f);
    // The preset stores input_plot as 1.0, but input_plot is excluded, so it stays at its start
    // value of 0.
    EXPECT_EQ (raw ("input_plot"), 0.0f);
    EXPECT_NEAR (raw ("frequency_crossover-1"), 170.0f, 0.5f);
    EXPECT_NEAR (raw ("frequency_crossover-2"), 247.0f, 0.5f);
}

TEST_F (FactoryPresetsApplied, bassFuzzDrivesItsMiddleBandHard)
{
    store.selectPreset (idOf ("Bass - Fuzz"));

    EXPECT_NEAR (raw ("frequency_crossover-1"), 110.0f, 0.5f);
    EXPECT_NEAR (raw ("frequency_crossover-2"), 800.0f, 0.5f);
    EXPECT_EQ (raw ("type-2"), 2.0f); // Hard clip
    EXPECT_NEAR (raw ("gain-2"), 32.0f, 1.0e-3f);
    // compgain is compared as a linear gain: -9 dB gives 10^(-9/20), which is about 0.355.
    EXPECT_NEAR (raw ("compgain-2"), std::pow (10.0f, -9.0f / 20.0f), 1.0e-3f);
    EXPECT_NEAR (raw ("mix-2"), 85.0f, 1.0e-3f);
    EXPECT_NEAR (raw ("frequency_lowpass-2"), 6000.0f, 0.5f);
    EXPECT_EQ (raw ("oversampling-2"), 1.0f); // X4
    EXPECT_EQ (raw ("type-3"), 6.0f);         // Full Rectify
    EXPECT_NEAR (raw ("frequency_highpass-1"), 30.0f, 0.5f);
}

TEST_F (FactoryPresetsApplied, shimmerAsksForSixCrossovers)
{
    store.selectPreset (idOf ("Mastering - Shimmer"));

    EXPECT_EQ (raw ("numCrossovers"), 6.0f);
}

TEST_F (FactoryPresetsApplied, theCrossoversInUseRiseInFrequency)
{
    // Ids 2 to 23 cover every factory preset except the placeholder.
    for (int id = 2; id <= 23; ++id)
    {
        store.selectPreset (id);
        // Capped at 5 because only five crossover parameters exist, while Shimmer asks for 6.
        const auto inUse = std::min (5, juce::roundToInt (raw ("numCrossovers")));
        // Each crossover in use must lie strictly above the one before it. With 2 in use, the only
        // check is frequency_crossover-1 < frequency_crossover-2.
        for (int crossover = 1; crossover < inUse; ++crossover)
            EXPECT_LT (raw (frequencyCrossoverId ((size_t)crossover - 1)),
                       raw (frequencyCrossoverId ((size_t)crossover)))
                << store.getPresetNames()[id - 1] << " crossover " << crossover;
    }
}

TEST_F (FactoryPresetsApplied, thePlaceholderTurnsBypassOffAndEverythingElseToDefault)
{
    // Setting 0.7 everywhere and then loading a full preset means the placeholder's reset has to
    // undo both steps. The excluded parameters should still read 0.7 afterwards.
    for (auto* each : processor.getParameters())
        each->setValueNotifyingHost (0.7f);
    const auto before = values();
    store.selectPreset (idOf ("Bass - Fuzz"));

    // Id 1 is the placeholder, which holds only bypass, so every other parameter that takes part
    // falls back to its default.
    store.selectPreset (1);

    const auto& all = processor.getParameters();
    for (int i = 0; i < all.size(); ++i)
    {
        const auto& id = dynamic_cast<juce::AudioProcessorParameterWithID*> (all[i])->paramID;
        const auto excluded = id == "preset" || id == "input_plot" || id == "output_plot";
        EXPECT_EQ (all[i]->getValue(), excluded ? before[(size_t)i] : all[i]->getDefaultValue()) << id;
    }
}
} // namespace
