/*
 * Checks each saturation curve that SaturationCurves::apply selects by an integer index against an
 * independent reference. The simple clippers and rectifiers are checked at exact points, the soft
 * clip against a long-double rational formula, the Chebyshev curves against the trigonometric
 * definition, and the rectifiers through DFT harmonic magnitudes of one processed period. Samples
 * go through apply in place inside a JUCE AudioBlock. Values produced by apply are 0.7 times the
 * bare curve, as the softClip comparison with applyOne shows. The tape curve draws from a
 * per-instance random generator, so its tests compare copies of one instance or fresh instances
 * that must give the same sequence.
 */
#include "processor/SaturationCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace
{
using Curve = SaturationCurves::Curve;

// Wraps one value as a one-channel, one-sample block so apply can change it in place; the returned
// sample includes apply's output factor.
float applyOne (SaturationCurves& curves, Curve curve, float x)
{
    float sample = x;
    float* channels[] = {&sample};
    juce::dsp::AudioBlock<float> block (channels, 1, 1);
    curves.apply (static_cast<int> (curve), block);
    return sample;
}

// The rational soft clip written out in long double, input limited to +-5.
long double softClipReference (long double x)
{
    // Clamping at ±5 keeps the reference finite in the limit; without it the rational tends to
    // x/28 and grows without bound for inputs such as 1e6.
    x = std::clamp (x, -5.0L, 5.0L);
    const long double x2 = x * x, x4 = x2 * x2, x6 = x4 * x2;
    return x * (x6 + 378 * x4 + 17325 * x2 + 135135) / (28 * x6 + 3150 * x4 + 62370 * x2 + 135135);
}

// Chebyshev polynomial of the first kind from its trigonometric definition.
long double chebyshevT (int degree, long double u)
{
    // Inside [-1, 1] the cosine form applies directly. Outside it acos is undefined, so the
    // hyperbolic form is used on |u| and the sign comes from parity: odd degrees are odd
    // functions, e.g. T3(-2) = -cosh(3·acosh 2) = -26.
    if (std::abs (u) <= 1)
        return std::cos (degree * std::acos (u));
    const long double magnitude = std::cosh (degree * std::acosh (std::abs (u)));
    return (u < 0 && degree % 2 == 1) ? -magnitude : magnitude;
}

// One Chebyshev curve as a degree, an input scale and an output limit; in every entry scale is
// 1/limit, so x = limit gives u = 1.
struct ChebyshevShape
{
    Curve curve;
    int degree;
    long double scale;
    long double limit;
};
const ChebyshevShape chebyshevShapes[] = {{Curve::chebyshev2, 3, 0.5L, 2},
                                          {Curve::chebyshev4, 5, 1.0L / 3, 3},
                                          {Curve::chebyshev6, 7, 0.25L, 4},
                                          {Curve::chebyshev8, 9, 0.2L, 5}};

// Scales x into u, takes T, then maps t through limit·t/(|t|+1), which stays strictly inside
// ±limit; degree 3 at x = 2 gives u = 1, t = 1 and 2·1/2 = 1.
long double chebyshevReference (const ChebyshevShape& shape, long double x)
{
    const long double t = chebyshevT (shape.degree, x * shape.scale);
    return shape.limit * t / (std::abs (t) + 1);
}

// Magnitude of harmonic k of one period sampled at n points.
double harmonic (const std::vector<float>& period, int k)
{
    // A single DFT bin. Doubling the magnitude and dividing by n makes a sinusoid of amplitude A
    // at bin k read back as A; bin 0 would read twice the mean.
    std::complex<double> sum;
    const auto n = static_cast<double> (period.size());
    for (size_t i = 0; i < period.size(); ++i)
        sum += static_cast<double> (period[i]) * std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * k * i / n);
    return 2.0 * std::abs (sum) / n;
}
} // namespace

TEST (SaturationCurves, SimpleCurvesAtTablePoints)
{
    struct Case
    {
        Curve curve;
        float x;
        float expected;
    };
    // Expected values are the bare curve outputs: hardClip rows clamp to ±1, halfRectify rows zero
    // negatives and cap at 1, fullRectify rows take the magnitude and cap at 1, and the tube rows
    // map 1 to 0.5 and -3 to -0.75.
    const Case cases[] = {
        {Curve::hardClip, 1.5f, 1.0f},     {Curve::hardClip, -3.0f, -1.0f},   {Curve::hardClip, 0.25f, 0.25f},
        {Curve::tube, 1.0f, 0.5f},         {Curve::tube, -3.0f, -0.75f},      {Curve::tube, 0.0f, 0.0f},
        {Curve::halfRectify, -0.5f, 0.0f}, {Curve::halfRectify, 0.3f, 0.3f},  {Curve::halfRectify, 2.0f, 1.0f},
        {Curve::fullRectify, -0.5f, 0.5f}, {Curve::fullRectify, -2.0f, 1.0f}, {Curve::fullRectify, 0.7f, 0.7f},
    };
    SaturationCurves curves;
    for (const auto& c : cases)
        EXPECT_NEAR (applyOne (curves, c.curve, c.x), c.expected * SaturationCurves::outputScale, 1e-7)
            << static_cast<int> (c.curve) << " at " << c.x;
}

TEST (SaturationCurves, SoftClipMatchesRationalCurveAndStaysBounded)
{
    SaturationCurves curves;
    // Inputs far past ±5 check that softClip saturates exactly like the clamped reference.
    for (float x : {0.0f, 0.5f, 1.0f, 3.0f, -3.0f, 4.9f, 10.0f, 100.0f, -100.0f, 1.0e6f})
        EXPECT_NEAR (SaturationCurves::softClip (x), static_cast<float> (softClipReference (x)), 2e-6) << x;
    // 0.4621 and 0.7616 are tanh(0.5) and tanh(1) to four places, so the rational stays close to
    // tanh near the origin.
    EXPECT_NEAR (SaturationCurves::softClip (0.5f), 0.4621f, 1e-4);
    EXPECT_NEAR (SaturationCurves::softClip (1.0f), 0.7616f, 1e-4);

    // Sweeps ±200 in 0.01 steps for a non-decreasing, bounded curve; the 1.00001 bound leaves room
    // for the rational's value at the clamp, 4100675/4100635 at x = 5.
    float previous = SaturationCurves::softClip (-200.0f);
    for (float x = -200.0f; x <= 200.0f; x += 0.01f)
    {
        const float y = SaturationCurves::softClip (x);
        ASSERT_LE (std::abs (y), 1.00001f) << x;
        ASSERT_GE (y, previous) << x;
        previous = y;
    }
    // The same input through apply comes out 0.7 times smaller than softClip alone.
    EXPECT_NEAR (applyOne (curves, Curve::softClip, 1.0f), 0.7616f * 0.7f, 1e-4);
}

TEST (SaturationCurves, ChebyshevCurvesMatchTrigonometricDefinition)
{
    SaturationCurves curves;
    // The 0.0625 step is a power of two, so x lands on exact grid values. The sweep reaches u
    // beyond ±1, where the hyperbolic branch applies; for example, degree 9 at x = 12 gets u =
    // 2.4.
    for (const auto& shape : chebyshevShapes)
        for (float x = -12.0f; x <= 12.0f; x += 0.0625f)
        {
            const auto expected = static_cast<double> (chebyshevReference (shape, x) * 0.7L);
            ASSERT_NEAR (applyOne (curves, shape.curve, x), expected, 2e-6) << shape.degree << " at " << x;
        }
    // At u = 1 the polynomial is 1, so the curve gives half its limit.
    EXPECT_NEAR (SaturationCurves::chebyshev (0, 2.0f), 1.0f, 1e-6);
    // x = 1 gives u = 0.5, and T3(0.5) = cos(3·acos 0.5) = cos π = -1, so the curve gives 2·(-1)/2
    // = -1.
    EXPECT_NEAR (SaturationCurves::chebyshev (0, 1.0f), -1.0f, 1e-6);
    EXPECT_NEAR (SaturationCurves::chebyshev (1, 3.0f), 1.5f, 1e-6);
    EXPECT_NEAR (SaturationCurves::chebyshev (2, 4.0f), 2.0f, 1e-6);
    EXPECT_NEAR (SaturationCurves::chebyshev (3, 5.0f), 2.5f, 1e-6);
}

TEST (SaturationCurves, ChebyshevTurnsASineIntoItsDegreeHarmonic)
{
    // A cosine of amplitude 1/s makes u = cos(theta), so T = cos(degree x theta).
    constexpr int samplesPerPeriod = 2048;
    // Each output sample is a function of degree·θ alone, so it repeats degree times per period
    // and only multiples of the degree can carry energy.
    for (const auto& shape : chebyshevShapes)
    {
        std::vector<float> period (samplesPerPeriod);
        for (int i = 0; i < samplesPerPeriod; ++i)
            period[static_cast<size_t> (i)] = static_cast<float> (
                std::cos (2.0 * juce::MathConstants<double>::pi * i / samplesPerPeriod) / shape.scale);
        float* channels[] = {period.data()};
        juce::dsp::AudioBlock<float> block (channels, 1, period.size());
        SaturationCurves curves;
        curves.apply (static_cast<int> (shape.curve), block);

        const double main = harmonic (period, shape.degree);
        EXPECT_GT (main, 0.5) << shape.degree;
        // Checks every harmonic below three times the degree except the multiples, each against a
        // bound relative to the main harmonic.
        for (int k = 1; k < 3 * shape.degree; ++k)
        {
            if (k % shape.degree == 0)
                continue;
            EXPECT_LT (harmonic (period, k), 1e-5 * main) << shape.degree << " harmonic " << k;
        }
    }
}

TEST (SaturationCurves, RectifiersKeepTheirHarmonics)
{
    constexpr int samplesPerPeriod = 2048;
    std::vector<float> sine (samplesPerPeriod);
    for (int i = 0; i < samplesPerPeriod; ++i)
        sine[static_cast<size_t> (i)] =
            0.9f * static_cast<float> (std::sin (2.0 * juce::MathConstants<double>::pi * i / samplesPerPeriod));

    // Each call copies the sine and uses a fresh SaturationCurves, so the two rectifier results do
    // not depend on each other.
    auto through = [&sine] (Curve curve)
    {
        auto period = sine;
        float* channels[] = {period.data()};
        juce::dsp::AudioBlock<float> block (channels, 1, period.size());
        SaturationCurves curves;
        curves.apply (static_cast<int> (curve), block);
        return period;
    };

    // |sin| holds only even harmonics: 4A/(pi (k^2 - 1)) at k = 2, 4, ...
    const auto full = through (Curve::fullRectify);
    // The 0.9 peak times apply's factor 0.7. Because 0.9 stays below the rectifiers' cap of 1, the
    // textbook series holds; for example, the second harmonic of the full-wave result is
    // 4·0.63/(3π) ≈ 0.267.
    const double amplitude = 0.9 * 0.7;
    EXPECT_LT (harmonic (full, 1), 1e-6);
    EXPECT_NEAR (harmonic (full, 2), 4.0 * amplitude / (3.0 * juce::MathConstants<double>::pi), 1e-4);
    EXPECT_LT (harmonic (full, 3), 1e-6);
    EXPECT_NEAR (harmonic (full, 4), 4.0 * amplitude / (15.0 * juce::MathConstants<double>::pi), 1e-4);

    // The half-wave rectified sine: A/2 at the fundamental, then even harmonics only.
    const auto half = through (Curve::halfRectify);
    // A/2 = 0.315 at the fundamental and 2A/(3π) ≈ 0.134 at the second harmonic; the third must
    // vanish.
    EXPECT_NEAR (harmonic (half, 1), amplitude / 2.0, 1e-4);
    EXPECT_NEAR (harmonic (half, 2), 2.0 * amplitude / (3.0 * juce::MathConstants<double>::pi), 1e-4);
    EXPECT_LT (harmonic (half, 3), 1e-6);
}

TEST (SaturationCurves, TapeGeneratorGivesFixedSequenceWithinRange)
{
    // Two fresh instances must draw identical values, so every instance starts its generator from
    // the same state. Over 200000 draws the values must come within 50 of both ends of 0..32767.
    SaturationCurves first, second;
    int lowest = 32767, highest = 0;
    for (int i = 0; i < 200000; ++i)
    {
        const int value = first.nextRandom();
        ASSERT_EQ (value, second.nextRandom());
        ASSERT_GE (value, 0);
        ASSERT_LE (value, 32767);
        lowest = std::min (lowest, value);
        highest = std::max (highest, value);
    }
    EXPECT_LT (lowest, 50);
    EXPECT_GT (highest, 32717);
}

TEST (SaturationCurves, TapeIsBoundedAndBiasedAtZero)
{
    SaturationCurves curves;
    for (int i = 0; i < 1000; ++i)
    {
        // The band at zero input is checked over 1000 successive calls, each advancing the
        // generator. The later loops check the 0.8 bound over ±1000 and a narrower band at x = 5.
        const float y = curves.tape (0.0f);
        ASSERT_GE (y, 0.0897f);
        ASSERT_LE (y, 0.0998f);
    }
    for (float x = -1000.0f; x <= 1000.0f; x += 0.125f)
    {
        const float y = curves.tape (x);
        ASSERT_LE (std::abs (y), 0.8f + 1e-6f) << x;
    }
    for (int i = 0; i < 1000; ++i)
    {
        const float y = curves.tape (5.0f);
        ASSERT_GE (y, 2.2f / 3.0f - 1e-6f);
        ASSERT_LE (y, 0.8f + 1e-6f);
    }
}

TEST (SaturationCurves, TapeIsContinuousForAnyDraw)
{
    // Two generators in the same state draw the same bias and drive, so nearby inputs
    // must give nearby outputs; the curve's slope never exceeds 1.
    constexpr float step = 1.0e-4f;
    SaturationCurves curves;
    for (float x = -3.0f; x <= 3.0f; x += 0.37f * step)
    {
        // Copying before either call gives both instances the same next draw, while curves itself
        // advances, so every x tests a new draw. The 0.37·step stride keeps x off a fixed grid.
        SaturationCurves twin = curves;
        const float below = curves.tape (x);
        const float above = twin.tape (x + step);
        ASSERT_NEAR (above, below, 2.0f * step) << x;
    }
}

TEST (SaturationCurves, NoneAndOutOfRangeTypesLeaveTheBlockUntouched)
{
    SaturationCurves curves;
    // Each index here must leave the sample at 3.0, a value that several of the curves above would
    // change.
    for (int type : {-1, 10, 11, -100})
    {
        float sample = 3.0f;
        float* channels[] = {&sample};
        juce::dsp::AudioBlock<float> block (channels, 1, 1);
        curves.apply (type, block);
        EXPECT_EQ (sample, 3.0f) << type;
    }
}
