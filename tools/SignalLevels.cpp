/*
 * Measures the peak and the pooled RMS of a float buffer from a start sample onward, across all
 * channels, and formats both with their dBFS values.
 */
#include "SignalLevels.h"

SignalLevels SignalLevels::measure (const juce::AudioBuffer<float>& buffer, int startSample)
{
    SignalLevels levels;
    double sumOfSquares = 0.0;
    size_t count = 0;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = juce::jmax (0, startSample); i < buffer.getNumSamples(); ++i)
        {
            const auto sample = buffer.getSample (channel, i);
            levels.peak = juce::jmax (levels.peak, std::abs (sample));
            sumOfSquares += static_cast<double> (sample) * sample;
            ++count;
        }
    // An empty buffer or a start past the end leaves rms at 0; for example, two channels of 4
    // samples from start 1 pool 6 samples.
    if (count > 0)
        levels.rms = static_cast<float> (std::sqrt (sumOfSquares / static_cast<double> (count)));
    return levels;
}

juce::String SignalLevels::describe() const
{
    const auto decibels = [] (float level) { return juce::String (juce::Decibels::gainToDecibels (level), 2); };
    return "peak " + juce::String (peak, 6) + " (" + decibels (peak) + " dBFS), rms " + juce::String (rms, 6) + " (" +
           decibels (rms) + " dBFS)";
}
