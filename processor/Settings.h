#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>
#include <vector>

// One band's settings, mirroring its parameters; six of them in the processor.
struct BandSettings
{
    juce::String name;
    juce::Colour colour{0xffffffff};
    bool enabled = true;
    int32_t type = 3;
    float mix = 100.0f;
    float compgain = 1.0f;
    float gain = 10.0f;
    bool active = true;
    bool real_active = true;
    bool solo = false;
    float lowpass = 22000.0f;
    float highpass = 20.0f;
    int32_t oversampling = 0;
};

// One crossover's settings; five of them in the processor.
struct CrossoverSettings
{
    juce::String name;
    juce::Colour colour{0xffffffff};
    float frequency = 1000.0f;
    bool active = true;
    int32_t activeIndex = 0; // rank among the active crossovers, -1 while inactive
};

constexpr size_t numBands = 6;
constexpr size_t numCrossovers = 5;

// Every band and crossover record with the crossover count, as one consistent picture.
struct SettingsRecords
{
    std::array<BandSettings, numBands> bands;
    std::array<CrossoverSettings, numCrossovers> crossovers;
    size_t crossoverCount = numCrossovers;
};

std::vector<BandSettings> makeDefaultBands();
std::vector<CrossoverSettings> makeDefaultCrossovers();
