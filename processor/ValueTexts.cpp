/*
 * Formats and parses parameter values, and builds the three ranges that need their own mapping.
 * Parsing turns a NaN reading into 0. Decibel conversions treat -100 dB as silence, and frequency
 * texts switch to kHz from 1000 Hz up. The crossover range maps 0 to 1 through 2 to the power 10n
 * and snaps to coarser steps as the frequency rises.
 */
#include "ValueTexts.h"

#include <cmath>

namespace
{
// Both directions use this floor: gains at or below 1e-5 show as -100, and parsed texts at or
// below -100 give a gain of 0.
constexpr float minusInfinityDecibels = -100.0f;

// A text that reads as "nan" counts as no number at all, so no parameter is ever set to NaN.
double readNumber (juce::String::CharPointerType& text)
{
    const auto number = juce::CharacterFunctions::readDoubleValue (text);
    // The overload taking a pointer leaves it just past the number, which frequencyParse relies on
    // to find a unit.
    return std::isnan (number) ? 0.0 : number;
}

double readNumber (const juce::String& text)
{
    auto position = text.getCharPointer();
    return readNumber (position);
}

float decibelsFromGain (float linearGain)
{
    auto decibels = minusInfinityDecibels;
    // For example, a gain of 0.5 gives 20 · log10 (0.5) ≈ -6.02, shown as "-6.02".
    if (linearGain > 0.0f)
        decibels = std::max (minusInfinityDecibels, 20.0f * std::log10 (linearGain));
    return decibels;
}

juce::String kilohertzOrText (float hertz, const juce::String& belowKilohertz)
{
    // Below 1000 the caller's text is used, so a crossover at 250 shows "250 Hz", while 2500 shows
    // "2.50 kHz".
    if (hertz < 1000.0f)
        return belowKilohertz + " Hz";
    return juce::String (static_cast<double> (hertz) / 1000.0, 2) + " kHz";
}

juce::String wordFor (bool value, const char* trueWord, const char* falseWord)
{
    return juce::translate (value ? trueWord : falseWord);
}
} // namespace

juce::String twoDecimalsText (float value, int)
{
    return juce::String (static_cast<double> (value), 2);
}

juce::String percentText (float value, int)
{
    return juce::String (static_cast<double> (value), 2) + "%";
}

juce::String gainDecibelText (float linearGain, int)
{
    return juce::String (static_cast<double> (decibelsFromGain (linearGain)), 2);
}

juce::String gainDecibelUnitText (float linearGain, int maximumLength)
{
    return gainDecibelText (linearGain, maximumLength) + " dB";
}

juce::String filterFrequencyText (float hertz, int)
{
    return kilohertzOrText (hertz, juce::String (static_cast<double> (hertz), 2));
}

juce::String crossoverFrequencyText (float hertz, int)
{
    return kilohertzOrText (hertz, juce::String (static_cast<double> (hertz), 0));
}

float plainNumberParse (const juce::String& text)
{
    return static_cast<float> (readNumber (text));
}

float decibelGainParse (const juce::String& text)
{
    const auto decibels = static_cast<float> (readNumber (text));
    // For example, "-6" gives 10^(-0.3) ≈ 0.501, and "-100" gives 0.
    return decibels > minusInfinityDecibels ? std::pow (10.0f, 0.05f * decibels) : 0.0f;
}

// Reads the number and scales it by 1000 when a "k" follows, so "2.5 kHz", "2.5khz", "250 Hz"
// and a bare "1500" all mean what they say (cutting a fixed-length unit off would turn "1500"
// into 1 Hz).
float frequencyParse (const juce::String& text)
{
    auto position = text.getCharPointer();
    const auto number = static_cast<float> (readNumber (position));
    // This lets a space stand between the number and its unit.
    position = position.findEndOfWhitespace();
    const auto unit = *position;
    if (unit == 'k' || unit == 'K')
        return static_cast<float> (static_cast<double> (number) * 1000.0);
    return number;
}

juce::String displayedText (bool value, int)
{
    return wordFor (value, "displayed", "hidden");
}
// Any other text reads as false, including the word in another case or untranslated once a
// translation is loaded.
bool displayedParse (const juce::String& text)
{
    return text == juce::translate ("displayed");
}
juce::String processingText (bool value, int)
{
    return wordFor (value, "processing", "bypassed");
}
bool processingParse (const juce::String& text)
{
    return text == juce::translate ("processing");
}
juce::String activeText (bool value, int)
{
    return wordFor (value, "active", "deactivated");
}
bool activeParse (const juce::String& text)
{
    return text == juce::translate ("active");
}
juce::String soloText (bool value, int)
{
    return wordFor (value, "solo", "bypassed");
}
bool soloParse (const juce::String& text)
{
    return text == juce::translate ("solo");
}

// The value is start at n = 0 and end at n = log2 (951) / 10 ≈ 0.989; larger n goes past end. For
// a 20 to 20000 Hz range, n = 0.5 gives 2^5 = 32, so (32 - 1) · 19980 / 950 + 20 ≈ 671.98 Hz.
float crossoverFrom0to1 (float start, float end, float normalised)
{
    const auto base = std::pow (2.0f, normalised * 10.0f);
    return (base - 1.0f) * (end - start) / 950.0f + start;
}

float crossoverTo0to1 (float start, float end, float hertz)
{
    // This inverts crossoverFrom0to1. For example, 671.98 Hz in 20 to 20000 gives 31 + 1 = 32, and
    // log2 32 / 10 = 0.5.
    const auto scaled = (hertz - start) * 950.0f / (end - start) + 1.0f;
    return std::log (scaled) / std::log (2.0f) / 10.0f;
}

float crossoverSnapToLegalValue (float start, float end, float hertz)
{
    // A host can hand over NaN or infinity; they land on the range's ends instead of being
    // converted to an integer.
    if (std::isnan (hertz))
        return start;
    if (std::isinf (hertz))
        return hertz > 0.0f ? end : start;

    // nearbyint rounds ties to even like juce::roundToInt, and stays defined far beyond the int range.
    const auto nearestMultiple = [hertz] (float step)
    { return static_cast<float> (static_cast<double> (step) * std::nearbyint (hertz / step)); };
    // The step is chosen from the unsnapped value. For example, 3456 becomes 3500 and 1234 becomes
    // 1230, while 999.6 uses 1 Hz steps and becomes 1000.
    float snapped;
    if (hertz > 3000.0f)
        snapped = nearestMultiple (100.0f);
    else if (hertz > 1000.0f)
        snapped = nearestMultiple (10.0f);
    else
        snapped = nearestMultiple (1.0f);

    // Clamping comes after snapping, so a snap that lands outside the range still ends on one of
    // its ends.
    if (start > snapped)
        return start;
    return std::min (end, snapped);
}

juce::NormalisableRange<float> makeCrossoverRange (float start, float end)
{
    return {start, end, crossoverFrom0to1, crossoverTo0to1, crossoverSnapToLegalValue};
}

juce::NormalisableRange<float> makeCompensationGainRange()
{
    // The end, 10^1.2 ≈ 15.85, is the linear gain of +24 dB, and the start, about 0.0631, is -24
    // dB. The skew solves ((1 - start) / (end - start))^skew = 0.5, which puts unity gain at the
    // centre.
    const auto end = std::pow (10.0f, 1.2f);
    const auto start = 1.0f / end;
    const auto skew = std::log (0.5f) / std::log ((1.0f - start) / (end - start));
    return {start, end, 0.001f, skew, false};
}

juce::NormalisableRange<float> makeFilterFrequencyRange()
{
    // The same skew rule is used with 1000 Hz: (1000 - 20) / (20000 - 20) raised to the skew gives
    // 0.5.
    const auto skew = std::log (0.5f) / std::log (980.0f / 19980.0f);
    return {20.0f, 20000.0f, 1.0f, skew, false};
}
