/*
 * Builds the default band and crossover lists, numbered from 0. Crossovers take the default
 * frequencies from 250 to 7500 Hz; bands keep BandSettings' defaults apart from their names.
 */
#include "Settings.h"

namespace
{
// Default crossover frequencies in Hz, lowest crossover first.
constexpr float defaultCrossoverFrequencies[numCrossovers] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
} // namespace

std::vector<BandSettings> makeDefaultBands()
{
    std::vector<BandSettings> bands (numBands);
    for (size_t i = 0; i < numBands; ++i)
        bands[i].name = juce::translate ("Band ") + juce::String (i);
    return bands;
}

std::vector<CrossoverSettings> makeDefaultCrossovers()
{
    std::vector<CrossoverSettings> crossovers (numCrossovers);
    for (size_t i = 0; i < numCrossovers; ++i)
    {
        crossovers[i].name = juce::translate ("Crossover ") + juce::String (i);
        crossovers[i].frequency = defaultCrossoverFrequencies[i];
        // Each crossover's rank equals its position, matching all five being active by default.
        crossovers[i].activeIndex = static_cast<int32_t> (i);
    }
    return crossovers;
}
