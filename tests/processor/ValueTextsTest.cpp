/*
 * Checks the text conversions and value ranges declared in processor/ValueTexts.h against fixed
 * expectations. Two tables pair each float-to-text or text-to-float function with an input and the
 * result it must give, and one loop per table runs every row, naming the function and input on
 * failure. The other tests cover the bool word pairs, which parse only their exact word, and three
 * ranges: the crossover range with its own logarithmic mapping and three-step snapping, and the
 * compensation gain and filter frequency ranges, whose skews put unity gain and 1 kHz at the
 * centre.
 */
#include "processor/ValueTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using FloatToText = juce::String (*) (float, int);
using TextToFloat = float (*) (const juce::String&);

// One row of the text table: the function's name for failure messages, the function, its input and
// the exact text it must return.
struct TextCase
{
    const char* function;
    FloatToText toText;
    float value;
    const char* expected;
};

const TextCase textCases[] = {
    {"twoDecimals", twoDecimalsText, 0.0f, "0.00"},
    {"twoDecimals", twoDecimalsText, -96.0f, "-96.00"},
    {"twoDecimals", twoDecimalsText, 100.0f, "100.00"},
    {"twoDecimals", twoDecimalsText, 20.0f, "20.00"},
    {"twoDecimals", twoDecimalsText, 6.0206f, "6.02"},
    {"twoDecimals", twoDecimalsText, -100.0f, "-100.00"},
    {"percent", percentText, 100.0f, "100.00%"},
    {"percent", percentText, 37.5f, "37.50%"},
    {"gainDecibel", gainDecibelText, 10.0f, "20.00"},
    {"gainDecibel", gainDecibelText, 1.0f, "0.00"},
    {"gainDecibel", gainDecibelText, 50.0f, "33.98"},
    {"gainDecibel", gainDecibelText, 0.5f, "-6.02"},
    {"gainDecibel", gainDecibelText, 0.0f, "-100.00"},
    {"gainDecibel", gainDecibelText, 0.000001f, "-100.00"},
    {"gainDecibel", gainDecibelText, -1.0f, "-100.00"},
    {"gainDecibelUnit", gainDecibelUnitText, 1.0f, "0.00 dB"},
    {"gainDecibelUnit", gainDecibelUnitText, 15.848932f, "24.00 dB"},
    {"gainDecibelUnit", gainDecibelUnitText, 0.0630957f, "-24.00 dB"},
    {"filterFrequency", filterFrequencyText, 20.0f, "20.00 Hz"},
    {"filterFrequency", filterFrequencyText, 999.0f, "999.00 Hz"},
    {"filterFrequency", filterFrequencyText, 999.999f, "1000.00 Hz"},
    {"filterFrequency", filterFrequencyText, 1000.0f, "1.00 kHz"},
    {"filterFrequency", filterFrequencyText, 2500.0f, "2.50 kHz"},
    {"filterFrequency", filterFrequencyText, 20000.0f, "20.00 kHz"},
    {"crossoverFrequency", crossoverFrequencyText, 250.0f, "250 Hz"},
    {"crossoverFrequency", crossoverFrequencyText, 672.0f, "672 Hz"},
    {"crossoverFrequency", crossoverFrequencyText, 999.0f, "999 Hz"},
    {"crossoverFrequency", crossoverFrequencyText, 999.5f, "999.5 Hz"},
    {"crossoverFrequency", crossoverFrequencyText, 1000.0f, "1.00 kHz"},
    {"crossoverFrequency", crossoverFrequencyText, 1020.0f, "1.02 kHz"},
    {"crossoverFrequency", crossoverFrequencyText, 7500.0f, "7.50 kHz"},
    {"crossoverFrequency", crossoverFrequencyText, 20000.0f, "20.00 kHz"},
};

// One row of the parse table: the function's name for failure messages, the parser, the text and
// the value it must return.
struct ParseCase
{
    const char* function;
    TextToFloat parse;
    const char* text;
    float expected;
};

// plainNumber reads a number after leading whitespace and ignores what follows it, giving 0 when
// the text starts with a word, is empty or is "nan". decibelGain gives 10^(dB/20), so 6 gives
// 1.995; -100 and below give 0, and text without a number gives 1, as 0 dB would.
const ParseCase parseCases[] = {
    {"plainNumber", plainNumberParse, "12.5", 12.5f},
    {"plainNumber", plainNumberParse, "-3 dB", -3.0f},
    {"plainNumber", plainNumberParse, "  \t7", 7.0f},
    {"plainNumber", plainNumberParse, "dB 3", 0.0f},
    {"plainNumber", plainNumberParse, "", 0.0f},
    {"plainNumber", plainNumberParse, "nan", 0.0f},
    {"decibelGain", decibelGainParse, "0", 1.0f},
    {"decibelGain", decibelGainParse, "6", 1.9952623f},
    {"decibelGain", decibelGainParse, "-6.02 dB", 0.5000345f},
    {"decibelGain", decibelGainParse, "24.00 dB", 15.848932f},
    {"decibelGain", decibelGainParse, "-100", 0.0f},
    {"decibelGain", decibelGainParse, "-120", 0.0f},
    {"decibelGain", decibelGainParse, "loud", 1.0f},
    {"decibelGain", decibelGainParse, "nan", 1.0f},
    // Mended: the number is read and a following "k" or "K" scales it, whatever unit text follows.
    {"frequency", frequencyParse, "2.50 kHz", 2500.0f},
    {"frequency", frequencyParse, "1.00 kHz", 1000.0f},
    {"frequency", frequencyParse, "20.00 kHz", 20000.0f},
    {"frequency", frequencyParse, "250 Hz", 250.0f},
    {"frequency", frequencyParse, "999.00 Hz", 999.0f},
    {"frequency", frequencyParse, "1500", 1500.0f},
    {"frequency", frequencyParse, "500", 500.0f},
    {"frequency", frequencyParse, "2.5kHz", 2500.0f},
    {"frequency", frequencyParse, "2.5 khz", 2500.0f},
    {"frequency", frequencyParse, "2.5 K", 2500.0f},
    {"frequency", frequencyParse, " 40hz", 40.0f},
    {"frequency", frequencyParse, "kHz", 0.0f},
    {"frequency", frequencyParse, "", 0.0f},
    {"frequency", frequencyParse, "nan kHz", 0.0f},
};
} // namespace

TEST (ValueTexts, FloatToTextTable)
{
    // The second argument is the length limit, which the next test shows does not shorten the
    // text.
    for (const auto& c : textCases)
        EXPECT_EQ (c.toText (c.value, 0), c.expected) << c.function << " " << c.value;
}

TEST (ValueTexts, MaximumLengthNeverShortens)
{
    EXPECT_EQ (filterFrequencyText (20000.0f, 2), "20.00 kHz");
    EXPECT_EQ (gainDecibelUnitText (1.0f, 1), "0.00 dB");
}

TEST (ValueTexts, ParseTable)
{
    // The tolerance is relative, two millionths of the expected value: 0.005 for 2500, and none at
    // all for rows expecting 0.
    for (const auto& c : parseCases)
        EXPECT_NEAR (c.parse (c.text), c.expected, std::abs (c.expected) * 2.0e-6f)
            << c.function << " \"" << c.text << "\"";
}

TEST (ValueTexts, InfinityParsesToInfinityForTheRangeToClamp)
{
    // Parsing passes infinity through unchanged, and "-inf" decibels give a gain of 0.
    EXPECT_EQ (plainNumberParse ("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ (decibelGainParse ("-inf"), 0.0f);
}

TEST (ValueTexts, BoolWordsAndExactParsing)
{
    struct Case
    {
        juce::String (*toText) (bool, int);
        bool (*parse) (const juce::String&);
        const char* trueWord;
        const char* falseWord;
    };
    const Case cases[] = {
        {displayedText, displayedParse, "displayed", "hidden"},
        {processingText, processingParse, "processing", "bypassed"},
        {activeText, activeParse, "active", "deactivated"},
        {soloText, soloParse, "solo", "bypassed"},
    };
    // Each pair prints its two words and parses back only the exact true word: upper case, a
    // trailing space, the false word and the empty string all give false.
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.toText (true, 0), c.trueWord);
        EXPECT_EQ (c.toText (false, 0), c.falseWord);
        EXPECT_TRUE (c.parse (c.trueWord)) << c.trueWord;
        EXPECT_FALSE (c.parse (c.falseWord)) << c.falseWord;
        EXPECT_FALSE (c.parse (juce::String (c.trueWord).toUpperCase())) << c.trueWord;
        EXPECT_FALSE (c.parse (juce::String (c.trueWord) + " ")) << c.trueWord;
        EXPECT_FALSE (c.parse ("")) << c.trueWord;
    }
}

TEST (CrossoverRange, FromNormalisedBeforeAndAfterSnap)
{
    struct Case
    {
        float normalised, mapped, snapped;
    };
    // mapped follows f = 20 + (2^(10n) - 1) · 19980 / 950: n = 0.5 gives 20 + 31 · 21.03 = 671.98,
    // and n = 1 overshoots to 21535.30, which snapping clamps to 20000.
    const Case cases[] = {
        {0.0f, 20.0f, 20.0f},
        {0.1f, 41.03f, 41.0f},
        {0.25f, 117.94f, 118.0f},
        {0.5f, 671.98f, 672.0f},
        {0.75f, 3806.09f, 3800.0f},
        {0.9f, 10767.14f, 10800.0f},
        {0.98933f, 19999.98f, 20000.0f},
        {1.0f, 21535.30f, 20000.0f},
    };
    for (const auto& c : cases)
    {
        const auto mapped = crossoverFrom0to1 (20.0f, 20000.0f, c.normalised);
        EXPECT_NEAR (mapped, c.mapped, 0.06f) << c.normalised;
        // Snapping uses whole hertz up to 1000, 10 Hz steps to 3000 and 100 Hz steps above, so
        // 117.94 becomes 118 and 3806.09 becomes 3800.
        EXPECT_EQ (crossoverSnapToLegalValue (20.0f, 20000.0f, mapped), c.snapped) << c.normalised;
    }
}

TEST (CrossoverRange, ToNormalisedIsLog2OfTheScaledFrequency)
{
    struct Case
    {
        float hertz, normalised;
    };
    // For 1000 Hz: 950 · 980 / 19980 = 46.60, log2 (47.60) = 5.573, and dividing by 10 gives
    // 0.557279.
    const Case cases[] = {{20.0f, 0.0f},        {250.0f, 0.357724f},  {1000.0f, 0.557279f}, {2500.0f, 0.689382f},
                          {5000.0f, 0.789352f}, {7500.0f, 0.847839f}, {20000.0f, 0.989330f}};
    for (const auto& c : cases)
    {
        EXPECT_NEAR (crossoverTo0to1 (20.0f, 20000.0f, c.hertz), c.normalised, 2.0e-6f) << c.hertz;
        // Independent form: log2 (1 + 950 (f - 20) / 19980) / 10.
        const auto reference = std::log2 (1.0 + 950.0 * (c.hertz - 20.0) / 19980.0) / 10.0;
        EXPECT_NEAR (crossoverTo0to1 (20.0f, 20000.0f, c.hertz), reference, 2.0e-6) << c.hertz;
    }
}

TEST (CrossoverRange, SnapRoundsTiesToEvenInThreeSteps)
{
    struct Case
    {
        float hertz, snapped;
    };
    // Ties go to the even step: 1005 is 100.5 tens and becomes 1000, 1015 is 101.5 tens and
    // becomes 1020, and 3050 is 30.5 hundreds and becomes 3000. Values outside the range clamp to
    // its ends, and NaN goes to 20.
    const Case cases[] = {
        {999.4f, 999.0f},
        {999.5f, 1000.0f},
        {1005.0f, 1000.0f},
        {1015.0f, 1020.0f},
        {2995.0f, 3000.0f},
        {3000.0f, 3000.0f},
        {3050.0f, 3000.0f},
        {3150.0f, 3200.0f},
        {10.0f, 20.0f},
        {20040.0f, 20000.0f},
        {-5.0f, 20.0f},
        {1.0e30f, 20000.0f},
        {std::numeric_limits<float>::quiet_NaN(), 20.0f},
        {std::numeric_limits<float>::infinity(), 20000.0f},
        {-std::numeric_limits<float>::infinity(), 20.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ (crossoverSnapToLegalValue (20.0f, 20000.0f, c.hertz), c.snapped) << c.hertz;
}

TEST (CrossoverRange, EveryLegalFrequencySurvivesTheRoundTrip)
{
    const auto range = makeCrossoverRange (20.0f, 20000.0f);
    const auto roundTrip = [&range] (float hertz)
    { return range.snapToLegalValue (range.convertFrom0to1 (range.convertTo0to1 (hertz))); };
    // ASSERT ends the test at the first frequency that does not come back instead of reporting one
    // failure per frequency.
    for (int hertz = 20; hertz <= 1000; ++hertz)
        ASSERT_EQ (roundTrip (static_cast<float> (hertz)), static_cast<float> (hertz));
    for (int hertz = 1010; hertz <= 3000; hertz += 10)
        ASSERT_EQ (roundTrip (static_cast<float> (hertz)), static_cast<float> (hertz));
    for (int hertz = 3100; hertz <= 20000; hertz += 100)
        ASSERT_EQ (roundTrip (static_cast<float> (hertz)), static_cast<float> (hertz));
}

TEST (CrossoverRange, RangeClampsAndIgnoresItsInterval)
{
    const auto range = makeCrossoverRange (20.0f, 20000.0f);
    EXPECT_EQ (range.start, 20.0f);
    EXPECT_EQ (range.end, 20000.0f);
    // The mapping does not use interval 0 and skew 1: it still gives 671.98 at the centre, and 0
    // Hz, below the start, maps to 0.
    EXPECT_EQ (range.interval, 0.0f);
    EXPECT_EQ (range.skew, 1.0f);
    EXPECT_NEAR (range.convertFrom0to1 (0.5f), 671.98f, 0.01f);
    EXPECT_EQ (range.convertTo0to1 (0.0f), 0.0f);
}

TEST (CompensationGainRange, PlusMinus24DecibelsWithUnityAtCentre)
{
    const auto range = makeCompensationGainRange();
    // 10^1.2 and 10^-1.2 are the gains of +24 dB and -24 dB.
    EXPECT_NEAR (range.end, std::pow (10.0, 1.2), 2.0e-6);
    EXPECT_NEAR (range.start, std::pow (10.0, -1.2), 1.0e-7);
    // The skew puts 1.0 at 0.5: (1 - start) / (end - start) = 0.0594, and 0.0594^0.245424 = 0.5.
    EXPECT_NEAR (range.skew, 0.245424, 1.0e-6);
    EXPECT_EQ (range.interval, 0.001f);
    EXPECT_FALSE (range.symmetricSkew);
    EXPECT_NEAR (range.convertTo0to1 (1.0f), 0.5f, 1.0e-6f);
    // Legal values are the start plus whole steps of 0.001: 1.0 becomes start + 0.937.
    EXPECT_NEAR (range.snapToLegalValue (1.0f), std::pow (10.0, -1.2) + 0.937, 1.0e-5);
}

TEST (FilterFrequencyRange, WholeHertzWithOneKilohertzAtCentre)
{
    const auto range = makeFilterFrequencyRange();
    EXPECT_EQ (range.start, 20.0f);
    EXPECT_EQ (range.end, 20000.0f);
    EXPECT_EQ (range.interval, 1.0f);
    // (1000 - 20) / 19980 = 0.04905, and 0.04905^0.229905 = 0.5, which puts 1 kHz at the centre.
    EXPECT_NEAR (range.skew, 0.229905, 1.0e-6);
    EXPECT_NEAR (range.convertTo0to1 (1000.0f), 0.5f, 1.0e-6f);
    // With a 1 Hz interval 999.6 rounds to 1000, and 22000 is clamped to the end.
    EXPECT_EQ (range.snapToLegalValue (999.6f), 1000.0f);
    EXPECT_EQ (range.snapToLegalValue (22000.0f), 20000.0f);
}
