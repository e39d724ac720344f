#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cstdint>

// The ten transfer curves of the saturator and the pseudo-random source of "Tape".
// `apply` picks the curve once per block and runs it over every sample, so no call
// per sample goes through a function pointer.
class SaturationCurves
{
public:
    // Engine band types: the "type" parameter's choice index minus 1 ("None" is -1).
    enum class Curve
    {
        softClip,
        hardClip,
        tube,
        tape,
        halfRectify,
        fullRectify,
        chebyshev2,
        chebyshev4,
        chebyshev6,
        chebyshev8
    };
    static constexpr int numCurves = 10;

    // Level applied after every curve.
    static constexpr float outputScale = 0.7f;

    static float softClip (float x) noexcept;
    static float hardClip (float x) noexcept;
    static float tube (float x) noexcept;
    static float halfRectify (float x) noexcept;
    static float fullRectify (float x) noexcept;
    // order: 0 to 3 for "Chebyshev 2" to "Chebyshev 8" (polynomial degrees 3, 5, 7 and 9).
    static float chebyshev (int order, float x) noexcept;

    // Draws two numbers from the generator per call.
    float tape (float x) noexcept;

    // Integers 0 to 32767 from a fixed seed, so a session renders the same each time.
    int nextRandom() noexcept;
    void resetRandom() noexcept { randomState = initialRandomState; }

    // Replaces every sample of the block by curve (sample) x outputScale; a type outside
    // 0 to 9 leaves the block untouched.
    void apply (int type, juce::dsp::AudioBlock<float>& block) noexcept;

private:
    static constexpr std::uint32_t initialRandomState = 1;
    std::uint32_t randomState = initialRandomState;
};
