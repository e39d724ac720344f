/*
 * Builds the parameter tree handed to juce::AudioProcessorValueTreeState: a global group, then one
 * group per default band record, then one per default crossover record. Each parameter gets its
 * identifier, host name, range, default and text conversions. Band and crossover identifiers come
 * from the ParameterIds helpers, so they end in one-based suffixes, while group identifiers such
 * as "band0" stay zero-based. Choice texts go through juce::translate both in the layout and in
 * the two public getters, so both give the same lists.
 */
#include "ParameterLayout.h"
#include "MetaAudioParameterBool.h"
#include "ParameterIds.h"
#include "Settings.h"
#include "SnappedAudioParameterBool.h"
#include "ValueTexts.h"

namespace
{
// Choice texts as stored; "Hard clip" keeps its lower-case c.
constexpr const char* saturationTypeNames[] = {"None",        "Soft Clip",    "Hard clip",    "Tube",
                                               "Tape",        "Half Rectify", "Full Rectify", "Chebyshev 2",
                                               "Chebyshev 4", "Chebyshev 6",  "Chebyshev 8"};
// Index order is the oversampling choice index, 0 "X2" to 3 "X16".
constexpr const char* oversamplingNames[] = {"X2", "X4", "X8", "X16"};

// Every parameter gets this same version hint through `id`, so changing it changes the ParameterID
// of all of them.
constexpr int versionHint = 1;
constexpr char groupSeparator[] = "|";

juce::ParameterID id (const juce::String& identifier)
{
    return {identifier, versionHint};
}

// Translates the first `count` entries in order, so an index into the result is the choice index;
// `count` must not exceed the array's length.
juce::StringArray translated (const char* const* texts, size_t count)
{
    juce::StringArray result;
    for (size_t i = 0; i < count; ++i)
        result.add (juce::translate (texts[i]));
    return result;
}

// Attributes shared by the float parameters: the generic category plus the text conversion pair.
// Callers may chain more `with...` calls, as the output level does to add its label.
juce::AudioParameterFloatAttributes floatTexts (juce::AudioParameterFloatAttributes::StringFromValue toText,
                                                juce::AudioParameterFloatAttributes::ValueFromString fromText)
{
    return juce::AudioParameterFloatAttributes()
        .withCategory (juce::AudioProcessorParameter::genericParameter)
        .withStringFromValueFunction (std::move (toText))
        .withValueFromStringFunction (std::move (fromText));
}

// Like floatTexts, but for bool parameters and without a category.
juce::AudioParameterBoolAttributes boolTexts (juce::AudioParameterBoolAttributes::StringFromValue toText,
                                              juce::AudioParameterBoolAttributes::ValueFromString fromText)
{
    return juce::AudioParameterBoolAttributes()
        .withStringFromValueFunction (std::move (toText))
        .withValueFromStringFunction (std::move (fromText));
}

std::unique_ptr<juce::AudioProcessorParameterGroup> makeGlobalGroup()
{
    // Host names read "Global: Gain" and so on, with only the word after the prefix translated.
    const auto name = [] (const char* word) { return "Global: " + juce::translate (word); };

    auto group =
        std::make_unique<juce::AudioProcessorParameterGroup> ("global", juce::translate ("Globals"), groupSeparator);
    // Output level in dB, -96 to 12 in 0.1 steps. The skew of 4 gives the top of the range most of
    // the travel: the default 0 dB sits at ((0 + 96) / 108)^4, about 0.62 of the normalised range.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (ParameterIds::output), name ("Gain"), juce::NormalisableRange<float> (-96.0f, 12.0f, 0.1f, 4.0f), 0.0f,
        floatTexts (twoDecimalsText, plainNumberParse).withLabel (juce::translate ("Output level"))));
    // Skew 1 keeps the dry/wet percentage linear, and interval 0 means values are not snapped; the
    // default of 100 is fully wet.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (ParameterIds::outputMix), name ("Mix"), juce::NormalisableRange<float> (0.0f, 100.0f, 0.0f, 1.0f), 100.0f,
        floatTexts (twoDecimalsText, plainNumberParse)));
    // Both display switches use SnappedAudioParameterBool and default to off.
    group->addChild (std::make_unique<SnappedAudioParameterBool> (id (ParameterIds::outputPlot),
                                                                  name ("Display output response"), false,
                                                                  boolTexts (displayedText, displayedParse)));
    group->addChild (std::make_unique<SnappedAudioParameterBool> (id (ParameterIds::inputPlot),
                                                                  name ("Display input response"), false,
                                                                  boolTexts (displayedText, displayedParse)));
    // The crossover count is a plain float from 0 to 6 with default 5 and no text functions, and
    // its identifier is a literal rather than one from ParameterIds.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (id ("numCrossovers"), name ("Number of Crossovers"),
                                                                  0.0f, 6.0f, 5.0f));
    // Built with no attribute argument, unlike the other bool parameters, which pass their own
    // text functions.
    group->addChild (std::make_unique<SnappedAudioParameterBool> (id (ParameterIds::bypass), name ("BYPASS"), false));
    // Preset (0 to 1000) and selected band (0 to 6) are integer parameters with literal
    // identifiers.
    group->addChild (std::make_unique<juce::AudioParameterInt> (id ("preset"), name ("Preset"), 0, 1000, 0));
    group->addChild (std::make_unique<juce::AudioParameterInt> (id ("selectedBand"), name ("Selected Band"), 0, 6, 0));
    return group;
}

std::unique_ptr<juce::AudioProcessorParameterGroup> makeBandGroup (size_t index, const BandSettings& defaults)
{
    // Band names are one-based: index 0 gives names such as "Band 1: Mix".
    const auto name = [index] (const char* word)
    { return "Band " + juce::String (index + 1) + ": " + juce::translate (word); };

    // The group identifier is zero-based ("band0"), while its parameters' identifiers end in "-1";
    // the group's display name comes from the default record.
    auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("band" + juce::String (index), defaults.name,
                                                                       groupSeparator);
    // The stored choice index is the engine's type choice, 0 "None" to 10 "Chebyshev 8", and the
    // record's default type is such an index.
    group->addChild (std::make_unique<juce::AudioParameterChoice> (id (typeId (index)), name ("Saturation Type"),
                                                                   getSaturationTypeNames(), defaults.type));
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (mixId (index)), name ("Mix"), juce::NormalisableRange<float> (0.0f, 100.0f, 0.0f, 1.0f), defaults.mix,
        floatTexts (percentText, plainNumberParse)));
    // Compensation gain and drive are stored as linear factors but shown and parsed in dB through
    // the ValueTexts functions.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (id (compgainId (index)), name ("Compensation Gain"),
                                                                  makeCompensationGainRange(), defaults.compgain,
                                                                  floatTexts (gainDecibelUnitText, decibelGainParse)));
    // Drive is linear from 0 to 50, so at most a 50x gain.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (gainId (index)), name ("Gain"), juce::NormalisableRange<float> (0.0f, 50.0f, 0.0f, 1.0f), defaults.gain,
        floatTexts (gainDecibelText, decibelGainParse)));
    // The "active" identifier is shown to hosts as "Bypass" with processing texts, while
    // "real_active" is shown as "Active" and is a MetaAudioParameterBool.
    group->addChild (std::make_unique<SnappedAudioParameterBool> (
        id (activeId (index)), name ("Bypass"), defaults.active, boolTexts (processingText, processingParse)));
    group->addChild (std::make_unique<MetaAudioParameterBool> (
        id (realActiveId (index)), name ("Active"), defaults.real_active, boolTexts (activeText, activeParse)));
    group->addChild (std::make_unique<SnappedAudioParameterBool> (id (soloId (index)), name ("Solo"), defaults.solo,
                                                                  boolTexts (soloText, soloParse)));
    // The low-pass and high-pass parameters share one range built by makeFilterFrequencyRange and
    // one text conversion pair.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (frequencyLowpassId (index)), name ("Low Pass Frequency"), makeFilterFrequencyRange(), defaults.lowpass,
        floatTexts (filterFrequencyText, frequencyParse)));
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (frequencyHighpassId (index)), name ("High Pass Frequency"), makeFilterFrequencyRange(), defaults.highpass,
        floatTexts (filterFrequencyText, frequencyParse)));
    group->addChild (std::make_unique<juce::AudioParameterChoice> (id (oversamplingId (index)), name ("Oversampling"),
                                                                   getOversamplingNames(), defaults.oversampling));
    return group;
}

// Each crossover group holds one frequency parameter, named with the one-based number, such as
// "Crossover 1: Frequency" for index 0.
std::unique_ptr<juce::AudioProcessorParameterGroup> makeCrossoverGroup (size_t index, const CrossoverSettings& defaults)
{
    auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("crossover" + juce::String (index),
                                                                       defaults.name, groupSeparator);
    // makeCrossoverRange gets the 20 Hz to 20 kHz bounds explicitly, unlike the band filters'
    // range.
    group->addChild (std::make_unique<juce::AudioParameterFloat> (
        id (frequencyCrossoverId (index)),
        "Crossover " + juce::String (index + 1) + ": " + juce::translate ("Frequency"),
        makeCrossoverRange (20.0f, 20000.0f), defaults.frequency, floatTexts (crossoverFrequencyText, frequencyParse)));
    return group;
}
} // namespace

// Returns a freshly translated list on every call, in the order of the indices the type parameters
// store.
juce::StringArray getSaturationTypeNames()
{
    return translated (saturationTypeNames, std::size (saturationTypeNames));
}

juce::StringArray getOversamplingNames()
{
    return translated (oversamplingNames, std::size (oversamplingNames));
}

// The order in which groups are added is the host order: the global group first, then bands by
// index, then crossovers. Reordering would change the parameter indices hosts see.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    // Band and crossover defaults come from the same records the processor starts with.
    const auto bands = makeDefaultBands();
    const auto crossovers = makeDefaultCrossovers();

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (makeGlobalGroup());
    // The number of band and crossover groups follows the sizes of the default record lists.
    for (size_t i = 0; i < bands.size(); ++i)
        layout.add (makeBandGroup (i, bands[i]));
    for (size_t j = 0; j < crossovers.size(); ++j)
        layout.add (makeCrossoverGroup (j, crossovers[j]));
    return layout;
}
