/*
 * Pins down the parameter layout a host sees. expectedParameters writes out all 73 parameters with
 * host index, id, name, range, normalised default, meta flag, group and default text. That is
 * eight globals, ten per band for six bands, and one frequency per crossover for five crossovers.
 * The fixture test compares every row against the processor's parameters. Other tests cover group
 * order, choice texts, snapping of compensation gain and crossover values, and parsing of typed
 * text.
 */
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct Range
{
    // An interval of 0 means no stepping and a skew of 1 means a linear mapping, as in JUCE's
    // NormalisableRange.
    float start, end, interval, skew;
};

struct Expected
{
    int hostIndex;
    juce::String id;
    juce::String name;
    juce::String label;
    Range range;
    double normalisedDefault;
    bool meta;
    juce::String groupId;
    juce::String groupName;
    juce::String defaultText;
};

constexpr Range boolRange{0.0f, 1.0f, 1.0f, 1.0f};
constexpr Range percentRange{0.0f, 100.0f, 0.0f, 1.0f};
// The ends are 10^-1.2 and 10^1.2, and the default text "0.00 dB" shows this linear gain is
// displayed in decibels.
constexpr Range compgainRange{0.0630957f, 15.848932f, 0.001f, 0.245424f};
constexpr Range filterRange{20.0f, 20000.0f, 1.0f, 0.229905f};
// Start, end, interval and skew do not describe the whole mapping. The crossover snapping test
// shows normalised 0.5 landing on 672 Hz, not on the linear midpoint.
constexpr Range crossoverRange{20.0f, 20000.0f, 0.0f, 1.0f};

// The host's view of every parameter, written out from the plug-in's published parameter tables.
std::vector<Expected> expectedParameters()
{
    // Normalised defaults are given as the host stores them. For example, numCrossovers has range
    // 0 to 6, so a default of 5/6 shows as "5.00", and output's 0.624295 under skew 4 shows as
    // "0.00".
    std::vector<Expected> rows = {
        {0,
         "output",
         "Global: Gain",
         "Output level",
         {-96.0f, 12.0f, 0.1f, 4.0f},
         0.624295,
         false,
         "global",
         "Globals",
         "0.00"},
        {1, "output_mix", "Global: Mix", "", percentRange, 1.0, false, "global", "Globals", "100.00"},
        {2, "output_plot", "Global: Display output response", "", boolRange, 0.0, false, "global", "Globals", "hidden"},
        {3, "input_plot", "Global: Display input response", "", boolRange, 0.0, false, "global", "Globals", "hidden"},
        {4,
         "numCrossovers",
         "Global: Number of Crossovers",
         "",
         {0.0f, 6.0f, 0.01f, 1.0f},
         5.0 / 6.0,
         false,
         "global",
         "Globals",
         "5.00"},
        {5, "bypass", "Global: BYPASS", "", boolRange, 0.0, false, "global", "Globals", "Off"},
        {6, "preset", "Global: Preset", "", {0.0f, 1000.0f, 1.0f, 1.0f}, 0.0, false, "global", "Globals", "0"},
        {7,
         "selectedBand",
         "Global: Selected Band",
         "",
         {0.0f, 6.0f, 1.0f, 1.0f},
         0.0,
         false,
         "global",
         "Globals",
         "0"},
    };

    struct BandRow
    {
        const char* base;
        const char* word;
        Range range;
        double normalisedDefault;
        bool meta;
        const char* defaultText;
    };
    const BandRow bandRows[] = {
        {"type", "Saturation Type", {0.0f, 10.0f, 1.0f, 1.0f}, 0.3, false, "Tube"},
        {"mix", "Mix", percentRange, 1.0, false, "100.00%"},
        {"compgain", "Compensation Gain", compgainRange, 0.50001, false, "0.00 dB"},
        {"gain", "Gain", {0.0f, 50.0f, 0.0f, 1.0f}, 0.2, false, "20.00"},
        {"active", "Bypass", boolRange, 1.0, false, "processing"},
        {"real_active", "Active", boolRange, 1.0, true, "active"},
        {"solo", "Solo", boolRange, 0.0, false, "bypassed"},
        {"frequency_lowpass", "Low Pass Frequency", filterRange, 1.0, false, "20.00 kHz"},
        {"frequency_highpass", "High Pass Frequency", filterRange, 0.0, false, "20.00 Hz"},
        {"oversampling", "Oversampling", {0.0f, 3.0f, 1.0f, 1.0f}, 0.0, false, "X2"},
    };
    // Band n's row k gets host index 8 + 10·(n − 1) + k: gain of band 3 (k = 3) is 8 + 20 + 3 =
    // 31. Ids and names count from 1 ("gain-3", "Band 3: Gain"), while group ids and names count
    // from 0 ("band2", "Band 2").
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k < 10; ++k)
        {
            const auto& row = bandRows[k];
            rows.push_back ({8 + 10 * (n - 1) + k, juce::String (row.base) + "-" + juce::String (n),
                             "Band " + juce::String (n) + ": " + row.word, "", row.range, row.normalisedDefault,
                             row.meta, "band" + juce::String (n - 1), "Band " + juce::String (n - 1), row.defaultText});
        }

    struct CrossoverRow
    {
        double normalisedDefault;
        const char* defaultText;
    };
    const CrossoverRow crossoverRows[] = {
        {0.357724, "250 Hz"},   {0.557279, "1.00 kHz"}, {0.689382, "2.50 kHz"},
        {0.789352, "5.00 kHz"}, {0.847839, "7.50 kHz"},
    };
    // Crossovers take host indices 68 to 72, which brings the total to 73.
    for (int n = 1; n <= 5; ++n)
        rows.push_back ({67 + n, "frequency_crossover-" + juce::String (n),
                         "Crossover " + juce::String (n) + ": Frequency", "", crossoverRange,
                         crossoverRows[n - 1].normalisedDefault, false, "crossover" + juce::String (n - 1),
                         "Crossover " + juce::String (n - 1), crossoverRows[n - 1].defaultText});
    return rows;
}

class ParameterLayout : public ::testing::Test
{
protected:
    MultiAudioProcessor processor;

    // Searches every subgroup, nested or not, for the one that directly holds the parameter, and
    // returns nullptr if none does. The const_cast is only there because contains takes a
    // non-const pointer.
    const juce::AudioProcessorParameterGroup* groupOf (const juce::AudioProcessorParameter* parameter)
    {
        for (const auto* group : processor.getParameterTree().getSubgroups (true))
            if (group->getParameters (false).contains (const_cast<juce::AudioProcessorParameter*> (parameter)))
                return group;
        return nullptr;
    }
};
} // namespace

TEST_F (ParameterLayout, EveryParameterAsHostsSeeIt)
{
    const auto expected = expectedParameters();
    const auto& parameters = processor.getParameters();
    // The size checks come first so indexing parameters by hostIndex below stays within bounds.
    ASSERT_EQ (parameters.size(), static_cast<int> (expected.size()));
    ASSERT_EQ (expected.size(), 73u);

    for (const auto& row : expected)
    {
        SCOPED_TRACE (row.id);
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[row.hostIndex]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterIndex(), row.hostIndex);
        EXPECT_EQ (parameter->getParameterID(), row.id);
        // 100 is a maximum length long enough that the full name comes back untruncated.
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (parameter->getLabel(), row.label);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_NEAR (range.start, row.range.start, 1.0e-6f);
        EXPECT_NEAR (range.end, row.range.end, 1.0e-5f);
        EXPECT_NEAR (range.interval, row.range.interval, 1.0e-7f);
        EXPECT_NEAR (range.skew, row.range.skew, 1.0e-6f);

        EXPECT_NEAR (parameter->getDefaultValue(), row.normalisedDefault, 1.0e-5);
        EXPECT_EQ (parameter->isMetaParameter(), row.meta);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
        // A fresh processor holds its defaults, so the current value's text must equal the
        // default's text.
        EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 0), row.defaultText);
        EXPECT_EQ (parameter->getCurrentValueAsText(), row.defaultText);

        const auto* group = groupOf (parameter);
        ASSERT_NE (group, nullptr);
        EXPECT_EQ (group->getID(), row.groupId);
        EXPECT_EQ (group->getName(), row.groupName);
    }
}

TEST_F (ParameterLayout, TwelveFlatGroupsInOrder)
{
    // Exactly twelve top-level groups: global, then six bands, then five crossovers, each using
    // "|" as its separator and holding no subgroups.
    const auto groups = processor.getParameterTree().getSubgroups (false);
    const char* ids[] = {"global", "band0",      "band1",      "band2",      "band3",      "band4",
                         "band5",  "crossover0", "crossover1", "crossover2", "crossover3", "crossover4"};
    ASSERT_EQ (groups.size(), 12);
    for (int i = 0; i < groups.size(); ++i)
    {
        EXPECT_EQ (groups[i]->getID(), ids[i]);
        EXPECT_EQ (groups[i]->getSeparator(), "|");
        EXPECT_TRUE (groups[i]->getSubgroups (false).isEmpty());
    }
}

TEST_F (ParameterLayout, ChoiceTexts)
{
    const char* types[] = {"None",         "Soft Clip",   "Hard clip",   "Tube",        "Tape",       "Half Rectify",
                           "Full Rectify", "Chebyshev 2", "Chebyshev 4", "Chebyshev 6", "Chebyshev 8"};
    EXPECT_EQ (getSaturationTypeNames(), juce::StringArray (types, 11));
    EXPECT_EQ (getOversamplingNames(), juce::StringArray ({"X2", "X4", "X8", "X16"}));
    // Host index 8 is type-1, the first band's saturation type.
    auto* type = dynamic_cast<juce::AudioParameterChoice*> (processor.getParameters()[8]);
    ASSERT_NE (type, nullptr);
    EXPECT_EQ (type->choices, juce::StringArray (types, 11));
}

TEST_F (ParameterLayout, CompensationGainDefaultSnapsToWholeSteps)
{
    auto* compgain = processor.getValueTreeState().getParameter ("compgain-1");
    // The normalised default 0.50001 snaps to start + 937 steps of 0.001, so the band starts at
    // 1.0000957 rather than exactly unity.
    const auto value = compgain->convertFrom0to1 (compgain->getDefaultValue());
    EXPECT_NEAR (value, std::pow (10.0, -1.2) + 0.937, 1.0e-5);
    EXPECT_NEAR (value, 1.0000957, 1.0e-5);
}

TEST_F (ParameterLayout, CrossoverParameterSnapsAndReportsTheEndBelowOne)
{
    auto* crossover = processor.getValueTreeState().getParameter ("frequency_crossover-1");
    // Crossover values snap: 0.5 stores 672 Hz. Setting 1.0 stores 20000 Hz, yet the parameter
    // then reports 0.98933, so mapping the end frequency back does not return 1.
    crossover->setValueNotifyingHost (0.5f);
    EXPECT_EQ (processor.getValueTreeState().getRawParameterValue ("frequency_crossover-1")->load(), 672.0f);
    crossover->setValueNotifyingHost (1.0f);
    EXPECT_EQ (processor.getValueTreeState().getRawParameterValue ("frequency_crossover-1")->load(), 20000.0f);
    EXPECT_NEAR (crossover->getValue(), 0.98933f, 1.0e-5f);
    EXPECT_EQ (crossover->getCurrentValueAsText(), "20.00 kHz");
}

TEST_F (ParameterLayout, TypedTextsReachTheParameters)
{
    struct Case
    {
        const char* id;
        const char* text;
        float value;
    };
    // Text parsing accepts "kHz" in any case and "%". Values outside the range clamp ("5"
    // high-pass gives 20, "-100" gives each range's start), and crossover text snaps ("1005" gives
    // 1000).
    const Case cases[] = {
        {"frequency_crossover-2", "1500", 1500.0f},
        {"frequency_crossover-2", "2.5 kHz", 2500.0f},
        {"frequency_crossover-2", "1005", 1000.0f},
        {"frequency_crossover-2", "2.5 khz", 2500.0f},
        {"frequency_lowpass-1", "999.00 Hz", 999.0f},
        {"frequency_highpass-1", "5", 20.0f},
        {"compgain-1", "-100", 0.0630957f},
        {"gain-1", "-100", 0.0f},
        {"output", "-6", -6.0f},
        {"mix-1", "37.5%", 37.5f},
    };
    auto& state = processor.getValueTreeState();
    for (const auto& c : cases)
    {
        auto* parameter = state.getParameter (c.id);
        const auto normalised = parameter->getValueForText (c.text);
        // The tolerance is relative with a small absolute floor, so the expected 0 for gain still
        // compares sensibly.
        EXPECT_NEAR (parameter->convertFrom0to1 (normalised), c.value, std::abs (c.value) * 1.0e-5f + 1.0e-6f)
            << c.id << " \"" << c.text << "\"";
    }
}
