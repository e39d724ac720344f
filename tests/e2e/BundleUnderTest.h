#pragma once

#include "HeadlessHost.h"

#include <gtest/gtest.h>

// The VST3 bundle built with these tests; the build passes the folder of its module binary.
inline juce::File bundleUnderTest()
{
    return juce::File (QELB_VST3_BINARY_DIR).getParentDirectory().getParentDirectory();
}

constexpr double e2eSampleRate = 48000.0;
constexpr int e2eBlockSize = 256;

// Loads a fresh instance of the bundle, failing the test when it cannot.
inline std::unique_ptr<HeadlessHost> loadPluginUnderTest()
{
    auto host = std::make_unique<HeadlessHost>();
    juce::String error;
    if (!host->load (bundleUnderTest(), e2eSampleRate, e2eBlockSize, error))
    {
        ADD_FAILURE() << "loading " << bundleUnderTest().getFullPathName() << ": " << error;
        return nullptr;
    }
    return host;
}

// A stereo logarithmic sweep at half scale, with the channels a little apart.
inline juce::AudioBuffer<float> makeTestSweep (int numSamples)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    const double lowest = 30.0, highest = 15000.0, seconds = numSamples / e2eSampleRate;
    const double rate = std::log (highest / lowest);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
        {
            const double t = i / e2eSampleRate;
            const double phase =
                2.0 * juce::MathConstants<double>::pi * lowest * seconds / rate * (std::exp (t / seconds * rate) - 1.0);
            buffer.setSample (channel, i, static_cast<float> (0.5 * std::sin (phase + channel * 0.3)));
        }
    return buffer;
}
