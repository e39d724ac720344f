/*
 * Tests the two free functions that move parameter values between the processor and an XML
 * element. captureParameters writes each taking-part parameter's normalised value as an attribute.
 * applyParameters sets the parameters from such an element, gives any parameter it lacks its
 * default, and leaves "preset", "input_plot" and "output_plot" as they were. The cases cover
 * attribute order, the form of the number text, bit-exact round trips, partial or older elements,
 * unreadable values, and the order in which parameters are set.
 */
#include "PresetsTestSupport.h"
#include "presets/ParameterSnapshot.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

namespace
{
// The identifiers a snapshot holds, in the processor's parameter order: every
// parameter but "preset", "input_plot" and "output_plot".
juce::StringArray takingPartIds()
{
    // Five globals, ten per band for six bands, and five crossovers: 5 + 60 + 5 = 70, the count
    // the capture test expects.
    juce::StringArray ids{"output", "output_mix", "numCrossovers", "bypass", "selectedBand"};
    for (size_t band = 0; band < 6; ++band)
        ids.addArray ({typeId (band), mixId (band), compgainId (band), gainId (band), activeId (band),
                       realActiveId (band), soloId (band), frequencyLowpassId (band), frequencyHighpassId (band),
                       oversamplingId (band)});
    for (size_t crossover = 0; crossover < 5; ++crossover)
        ids.add (frequencyCrossoverId (crossover));
    return ids;
}

juce::StringArray attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));
    return names;
}

class Snapshot : public ::testing::Test
{
protected:
    MultiAudioProcessor processor;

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

    // Moves every parameter to a legal value away from its default.
    void scatterValues()
    {
        // A fixed seed makes every run scatter the same values.
        juce::Random random (42);
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost (0.05f + 0.9f * random.nextFloat());
    }
};

TEST_F (Snapshot, captureHoldsTheTakingPartParametersInLayoutOrder)
{
    // The tag is arbitrary, since capture writes only attributes.
    juce::XmlElement element ("AB");

    state::captureParameters (processor, element);

    // The processor's 73 parameters less the three excluded ones give the 70 attributes below.
    ASSERT_EQ (processor.getParameters().size(), 73);
    EXPECT_EQ (attributeNames (element), takingPartIds());
    EXPECT_EQ (element.getNumAttributes(), 70);
}

TEST_F (Snapshot, captureReplacesAttributesButKeepsTagAndChildren)
{
    juce::XmlElement element ("preset30");
    element.setAttribute ("presetName", "Old");
    element.setAttribute ("preset", "0.5");
    element.createNewChildElement ("note");

    state::captureParameters (processor, element);

    EXPECT_EQ (element.getTagName(), "preset30");
    EXPECT_EQ (element.getNumChildElements(), 1);
    // Capture clears attributes that are not its own, presetName among them, yet keeps the tag and
    // any child elements.
    EXPECT_FALSE (element.hasAttribute ("presetName"));
    EXPECT_FALSE (element.hasAttribute ("preset"));
    EXPECT_EQ (attributeNames (element), takingPartIds());
}

TEST_F (Snapshot, valuesAreWrittenAsJuceWritesADouble)
{
    parameter ("numCrossovers").setValueNotifyingHost (1.0f / 3.0f);
    parameter ("bypass").setValueNotifyingHost (1.0f);
    juce::XmlElement element ("AB");

    state::captureParameters (processor, element);

    // The float value is widened to double before it is formatted, so a third prints as
    // 0.3333333432674408 and whole values keep a trailing .0.
    EXPECT_EQ (element.getStringAttribute ("numCrossovers"), "0.3333333432674408");
    EXPECT_EQ (element.getStringAttribute ("bypass"), "1.0");
    EXPECT_EQ (element.getStringAttribute ("solo-1"), "0.0");
}

TEST_F (Snapshot, captureResetApplyRestoresEveryValueBitForBit)
{
    scatterValues();
    const auto scattered = values();
    juce::XmlElement element ("AB");
    state::captureParameters (processor, element);

    // Applying an empty element resets every parameter that takes part to its default, so the
    // second apply has to restore each value on its own.
    state::applyParameters (juce::XmlElement ("empty"), processor);
    ASSERT_NE (values(), scattered);
    state::applyParameters (element, processor);

    const auto restored = values();
    const auto& all = processor.getParameters();
    for (size_t i = 0; i < restored.size(); ++i)
    {
        const auto id = dynamic_cast<juce::AudioProcessorParameterWithID*> (all[(int)i])->paramID;
        if (id == "preset" || id == "input_plot" || id == "output_plot")
            continue;
        // memcmp compares the float bits, so even a one-bit rounding through the text form would
        // fail the test.
        EXPECT_EQ (std::memcmp (&restored[i], &scattered[i], sizeof (float)), 0) << id;
    }
}

TEST_F (Snapshot, excludedParametersKeepTheirValues)
{
    parameter ("preset").setValueNotifyingHost (0.25f);
    parameter ("input_plot").setValueNotifyingHost (1.0f);
    parameter ("output_plot").setValueNotifyingHost (1.0f);
    // The test compares against the value read back rather than against 0.25, since the parameter
    // may store a rounded value.
    const auto preset = parameter ("preset").getValue();

    juce::XmlElement element ("AB");
    element.setAttribute ("preset", "0.75");
    element.setAttribute ("input_plot", "0.0");
    element.setAttribute ("output_plot", "0.0");
    state::applyParameters (element, processor);

    EXPECT_EQ (parameter ("preset").getValue(), preset);
    EXPECT_EQ (parameter ("input_plot").getValue(), 1.0f);
    EXPECT_EQ (parameter ("output_plot").getValue(), 1.0f);
}

TEST_F (Snapshot, anElementWithOnlyBypassSetsEverythingElseToItsDefault)
{
    scatterValues();
    juce::XmlElement element ("preset1");
    // Mirrors the factory placeholder: bypass plus a name attribute that belongs to no parameter.
    element.setAttribute ("bypass", "0.0");
    element.setAttribute ("presetName", "Load preset...");

    state::applyParameters (element, processor);

    for (const auto& id : takingPartIds())
        EXPECT_EQ (parameter (id).getValue(), parameter (id).getDefaultValue()) << id;
}

TEST_F (Snapshot, anElementFromAnOlderLayoutResetsWhatItLacks)
{
    scatterValues();
    juce::XmlElement element ("AB");
    state::captureParameters (processor, element);
    const auto kept = parameter ("gain-2").getValue();
    // Taking these attributes out imitates an element written before those parameters existed.
    juce::StringArray missing{"output_mix", "selectedBand"};
    for (size_t band = 0; band < 6; ++band)
        missing.add (realActiveId (band));
    for (const auto& id : missing)
        element.removeAttribute (id);
    // The values are scattered again so that any missing attribute left untouched keeps a
    // non-default value and fails the check.
    scatterValues();

    state::applyParameters (element, processor);

    for (const auto& id : missing)
        EXPECT_EQ (parameter (id).getValue(), parameter (id).getDefaultValue()) << id;
    // A parameter the element still holds comes back to its captured value.
    EXPECT_EQ (parameter ("gain-2").getValue(), kept);
}

struct BadValue
{
    const char* id;
    const char* text;
    float expected; // normalised
};

// Lets gtest name each parameterised case by its id and text instead of printing raw bytes.
void PrintTo (const BadValue& value, std::ostream* stream)
{
    *stream << value.id << "=\"" << value.text << "\"";
}

class SnapshotBadValue : public Snapshot, public ::testing::WithParamInterface<BadValue>
{
};

TEST_P (SnapshotBadValue, givesASafeValue)
{
    const auto& bad = GetParam();
    scatterValues();
    juce::XmlElement element ("AB");
    // A full capture first means only the one bad attribute differs from a known state.
    state::captureParameters (processor, element);
    element.setAttribute (bad.id, bad.text);

    state::applyParameters (element, processor);

    const auto value = parameter (bad.id).getValue();
    EXPECT_NEAR (value, bad.expected, 1.0e-6f);
    // However bad the text, the raw, unnormalised value must also come out finite.
    EXPECT_TRUE (std::isfinite (processor.getValueTreeState().getRawParameterValue (bad.id)->load()));
}

// "gain-1" has a linear range (default 0.2), "type-1" 11 choices (default 0.3),
// "solo-1" is a switch (default off).
const BadValue badValues[] = {
    {"gain-1", "abc", 0.0f},    {"gain-1", "", 0.0f},      {"gain-1", "nan", 0.2f},  {"gain-1", "inf", 0.2f},
    {"gain-1", "-inf", 0.2f},   {"gain-1", "1e999", 0.2f}, {"gain-1", "7", 1.0f},    {"gain-1", "-3", 0.0f},
    {"gain-1", "0.5 dB", 0.5f}, {"type-1", "nan", 0.3f},   {"type-1", "0.55", 0.6f}, {"type-1", "12", 1.0f},
    {"solo-1", "nan", 0.0f},    {"solo-1", "2", 1.0f},     {"solo-1", "inf", 0.0f},  {"output", "NaN", 0.6242951f},
};

// From the table: text with no number, such as "abc" or an empty string, reads as 0. NaN and
// infinities, 1e999 included, give the default. Numbers outside 0 to 1 are clamped, so 7 becomes 1
// and -3 becomes 0. "0.5 dB" is read by its leading number. For type-1, 0.55 becomes 0.6, a step
// of the choice grid.
INSTANTIATE_TEST_SUITE_P (Values, SnapshotBadValue, ::testing::ValuesIn (badValues));

TEST_F (Snapshot, applySetsParametersOneByOneInLayoutOrder)
{
    scatterValues();
    juce::XmlElement element ("AB");
    state::captureParameters (processor, element);
    // The reset first gives every parameter that takes part a change to report when the element is
    // applied.
    state::applyParameters (juce::XmlElement ("empty"), processor);
    ChangeRecorder recorder;
    processor.addListener (&recorder);

    state::applyParameters (element, processor);
    processor.removeListener (&recorder);

    recorder.expectEachTakingPartParameterInLayoutOrder (processor);
}
} // namespace
