/*
 * Defines the identifier strings and builds each per-band or per-crossover identifier as base +
 * "-" + a one-based suffix, so band 0's mix becomes "mix-1". The parsers map such a suffix back to
 * its zero-based index by reading characters, without building a string.
 */
#include "ParameterIds.h"

namespace ParameterIds
{
const juce::String output{"output"};
const juce::String outputMix{"output_mix"};
const juce::String bypass{"bypass"};
const juce::String outputPlot{"output_plot"};
const juce::String inputPlot{"input_plot"};

const juce::String type{"type"};
const juce::String mix{"mix"};
const juce::String compgain{"compgain"};
const juce::String gain{"gain"};
const juce::String active{"active"};
const juce::String realActive{"real_active"};
const juce::String solo{"solo"};
const juce::String frequencyLowpass{"frequency_lowpass"};
const juce::String frequencyHighpass{"frequency_highpass"};
const juce::String oversampling{"oversampling"};
const juce::String frequencyCrossover{"frequency_crossover"};
} // namespace ParameterIds

namespace
{
// The suffix texts are fixed rather than computed, so no index can yield "0" or "7".
constexpr const char* suffixTexts[] = {"1", "2", "3", "4", "5", "6"};
// Six suffixes, so the only indices that turn into a digit are 0 to 5.
constexpr size_t numSuffixes = sizeof (suffixTexts) / sizeof (suffixTexts[0]);

// An index past 5 yields, for example, "mix-unknown", which no parser maps back to an index.
juce::String joinId (const juce::String& base, size_t index)
{
    return base + "-" + indexSuffix (index);
}

// Same as testing endsWith ("-" + indexSuffix (i)) for i = 0 to 5, without building a string:
// parameter changes reach the parsers on the audio thread.
int indexFromSuffix (const juce::String& identifier)
{
    const int length = identifier.length();
    // Only a single digit right after a dash qualifies: "frequency_crossover-10" fails here
    // because its second-last character is '1'.
    if (length < 2 || identifier[length - 2] != '-')
        return -1;
    const auto digit = identifier[length - 1];
    // Accepts '1' to '6' and returns digit - '1', so "solo-3" gives 2 and "solo-7" gives -1.
    return digit >= '1' && digit < static_cast<juce::juce_wchar> ('1' + numSuffixes) ? static_cast<int> (digit - '1')
                                                                                     : -1;
}
} // namespace

juce::String indexSuffix (size_t index)
{
    // Index 0 gives "1" and index 5 gives "6"; any index from 6 up gives "unknown".
    return index < numSuffixes ? juce::String (suffixTexts[index]) : juce::String ("unknown");
}

juce::String typeId (size_t band)
{
    return joinId (ParameterIds::type, band);
}
juce::String mixId (size_t band)
{
    return joinId (ParameterIds::mix, band);
}
juce::String compgainId (size_t band)
{
    return joinId (ParameterIds::compgain, band);
}
juce::String gainId (size_t band)
{
    return joinId (ParameterIds::gain, band);
}
juce::String activeId (size_t band)
{
    return joinId (ParameterIds::active, band);
}
juce::String realActiveId (size_t band)
{
    return joinId (ParameterIds::realActive, band);
}
juce::String soloId (size_t band)
{
    return joinId (ParameterIds::solo, band);
}
juce::String frequencyLowpassId (size_t band)
{
    return joinId (ParameterIds::frequencyLowpass, band);
}
juce::String frequencyHighpassId (size_t band)
{
    return joinId (ParameterIds::frequencyHighpass, band);
}
juce::String oversamplingId (size_t band)
{
    return joinId (ParameterIds::oversampling, band);
}
juce::String frequencyCrossoverId (size_t crossover)
{
    return joinId (ParameterIds::frequencyCrossover, crossover);
}

// Band and crossover parsing run the same suffix test, so the caller must tell from the base which
// kind of parameter an index belongs to.
int bandIndexFromId (const juce::String& identifier)
{
    return indexFromSuffix (identifier);
}
int crossoverIndexFromId (const juce::String& identifier)
{
    return indexFromSuffix (identifier);
}
