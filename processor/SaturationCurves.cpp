/*
 * Waveshaping curves for the saturation stage: per-sample functions (soft clip, hard clip, tube,
 * half and full rectify, four Chebyshev shapes) plus a tape curve whose bias and drive are redrawn
 * from a linear congruential generator on every sample. `apply` picks one curve by type index and
 * runs it in place over each channel of the block, multiplying every result by `outputScale`. A
 * type out of range leaves the block untouched. Only the tape curve uses member state, so its
 * output depends on how many samples the object has already processed.
 */
#include "SaturationCurves.h"

#include <algorithm>
#include <cmath>

namespace
{
// Chebyshev curves: input scale s and output scale k, by order.
struct ChebyshevShape
{
    double inputScale;
    double outputScale;
};
// Row n serves chebyshevCurve<n>: the input is scaled down by a factor of 2 to 5 before the
// polynomial, and the bounded result is scaled back up by the same factor.
constexpr ChebyshevShape chebyshevShapes[] = {{0.5, 2.0}, {0.3333333333333333, 3.0}, {0.25, 4.0}, {0.2, 5.0}};

// Chebyshev polynomials of the first kind of degree 3, 5, 7 and 9, term by term.
template <int order> double chebyshevPolynomial (double u) noexcept
{
    // Index 0 evaluates T3, 1 evaluates T5, 2 evaluates T7, and any other index evaluates T9.
    if constexpr (order == 0)
        return 4.0 * u * u * u - 3.0 * u;
    else if constexpr (order == 1)
        return 16.0 * u * u * u * u * u - 20.0 * u * u * u + 5.0 * u;
    else if constexpr (order == 2)
        return 64.0 * u * u * u * u * u * u * u - 112.0 * u * u * u * u * u + 56.0 * u * u * u - 7.0 * u;
    else
        return 256.0 * u * u * u * u * u * u * u * u * u - 576.0 * u * u * u * u * u * u * u +
               432.0 * u * u * u * u * u - 120.0 * u * u * u + 9.0 * u;
}

template <int order> float chebyshevCurve (float x) noexcept
{
    constexpr auto shape = chebyshevShapes[order];
    const double t = chebyshevPolynomial<order> (static_cast<double> (x) * shape.inputScale);
    // t / (|t| + 1) maps any polynomial value into (-1, 1), so before `outputScale` the output
    // stays below the row's output scale in magnitude, for example below 2 for index 0.
    return static_cast<float> (shape.outputScale * t / (std::abs (t) + 1.0));
}

template <typename Function> void applyToEverySample (juce::dsp::AudioBlock<float>& block, Function&& curve) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        // Overwrites the block in place, every result multiplied by the class's outputScale.
        for (size_t i = 0; i < block.getNumSamples(); ++i)
            samples[i] = curve (samples[i]) * SaturationCurves::outputScale;
    }
}
} // namespace

float SaturationCurves::softClip (float x) noexcept
{
    // The rational approximation turns back upwards past |x| = 5; drive reaches 50x.
    x = std::clamp (x, -5.0f, 5.0f);
    // The ratio closely follows tanh: at x = 1 it gives 152839 / 200683, about 0.7616, and at the
    // clamp x = 5 about 1.00001, so the output never goes much past unity.
    const float b = x * x;
    const float p = ((b + 378.0f) * b + 17325.0f) * b + 135135.0f;
    const float q = ((28.0f * b + 3150.0f) * b + 62370.0f) * b + 135135.0f;
    return (p * x) / q;
}

float SaturationCurves::hardClip (float x) noexcept
{
    // Limits the value to -1..1; NaN fails the first test, and std::min (1.0f, NaN) returns 1.
    return x < -1.0f ? -1.0f : std::min (1.0f, x);
}

float SaturationCurves::tube (float x) noexcept
{
    // x / (|x| + 1) approaches plus or minus 1 without reaching it; x = 1 gives 0.5.
    return x / (std::abs (x) + 1.0f);
}

float SaturationCurves::halfRectify (float x) noexcept
{
    // Negative input and zero give 0; positive input is capped at 1.
    return x > 0.0f ? std::min (1.0f, x) : 0.0f;
}

float SaturationCurves::fullRectify (float x) noexcept
{
    return std::min (1.0f, std::abs (x));
}

// Orders 0 to 2 pick their own curves; every other value, negatives included, falls through to the
// degree-9 curve.
float SaturationCurves::chebyshev (int order, float x) noexcept
{
    switch (order)
    {
    case 0:
        return chebyshevCurve<0> (x);
    case 1:
        return chebyshevCurve<1> (x);
    case 2:
        return chebyshevCurve<2> (x);
    default:
        return chebyshevCurve<3> (x);
    }
}

float SaturationCurves::tape (float x) noexcept
{
    // The bias lies between 0.09 and about 0.1 and is redrawn on each sample, so silent input
    // still gives a small non-zero output.
    const float biasDraw = static_cast<float> (nextRandom()) / 32767.0f;
    const float bias = biasDraw * 0.00999999791f + 0.0900000036f;
    const float v = x + bias;
    const float driveDraw = static_cast<float> (nextRandom()) / 32767.0f;
    // Drive runs from 1.2 at a draw of 0 down to 1.1 at a draw of 1.
    const double drive = static_cast<double> (driveDraw) * (1.1 - 1.2) + 1.2;

    // The knee is tested on the scaled input, where the cubic meets its flat ends.
    const double f = (1.0 / drive) * v;
    // The cubic f - f³/3 equals plus or minus 2/3 at f = ±1, so the constant ends join it without
    // a jump. For example, x = 0 with both draws 0 gives v = 0.09, f = 0.075 and y ≈ 0.0898.
    double y;
    if (f <= -1.0)
        y = drive * -0.6666666666666666;
    else if (f >= 1.0)
        y = (drive + drive) / 3.0;
    else
        y = (f - f * f * f / 3.0) * drive;
    return static_cast<float> (y);
}

int SaturationCurves::nextRandom() noexcept
{
    // Linear congruential step; each tape sample takes two steps, one for the bias and one for the
    // drive.
    randomState = randomState * 1103515245u + 12345u;
    // Returns bits 16 to 30 of the state, a value from 0 to 32767, which tape divides by 32767 to
    // get a draw from 0 to 1.
    return static_cast<int> ((randomState / 65536u) % 32768u);
}

void SaturationCurves::apply (int type, juce::dsp::AudioBlock<float>& block) noexcept
{
    // A negative type, such as -1 for "None", or any type from numCurves up returns with the block
    // unchanged.
    if (type < 0 || type >= numCurves)
        return;

    switch (static_cast<Curve> (type))
    {
    case Curve::softClip:
        return applyToEverySample (block, [] (float x) { return SaturationCurves::softClip (x); });
    case Curve::hardClip:
        return applyToEverySample (block, [] (float x) { return SaturationCurves::hardClip (x); });
    case Curve::tube:
        return applyToEverySample (block, [] (float x) { return SaturationCurves::tube (x); });
    case Curve::tape:
        // Only the tape curve captures `this`, since it advances the shared random state; with
        // several channels, channel 0's samples draw first.
        return applyToEverySample (block, [this] (float x) { return this->tape (x); });
    case Curve::halfRectify:
        return applyToEverySample (block, [] (float x) { return SaturationCurves::halfRectify (x); });
    case Curve::fullRectify:
        return applyToEverySample (block, [] (float x) { return SaturationCurves::fullRectify (x); });
    case Curve::chebyshev2:
        return applyToEverySample (block, [] (float x) { return chebyshevCurve<0> (x); });
    case Curve::chebyshev4:
        return applyToEverySample (block, [] (float x) { return chebyshevCurve<1> (x); });
    case Curve::chebyshev6:
        return applyToEverySample (block, [] (float x) { return chebyshevCurve<2> (x); });
    case Curve::chebyshev8:
        return applyToEverySample (block, [] (float x) { return chebyshevCurve<3> (x); });
    }
}
