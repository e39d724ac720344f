#pragma once

// The plug-in's 73 parameters in host order, with the names and default texts a host shows. Both
// modules' end-to-end tests check their host's view against it; plain standard strings, so the
// JUCE-free AAX tests can use it too.

#include <string>
#include <vector>

namespace hostview
{
struct ExpectedParameter
{
    std::string id;
    std::string name;
    std::string defaultText;
};

inline std::vector<ExpectedParameter> expectedParameters()
{
    std::vector<ExpectedParameter> rows = {
        {"output", "Global: Gain", "0.00"},
        {"output_mix", "Global: Mix", "100.00"},
        {"output_plot", "Global: Display output response", "hidden"},
        {"input_plot", "Global: Display input response", "hidden"},
        {"numCrossovers", "Global: Number of Crossovers", "5.00"},
        {"bypass", "Global: BYPASS", "Off"},
        {"preset", "Global: Preset", "0"},
        {"selectedBand", "Global: Selected Band", "0"},
    };
    const ExpectedParameter bandRows[] = {
        {"type", "Saturation Type", "Tube"},
        {"mix", "Mix", "100.00%"},
        {"compgain", "Compensation Gain", "0.00 dB"},
        {"gain", "Gain", "20.00"},
        {"active", "Bypass", "processing"},
        {"real_active", "Active", "active"},
        {"solo", "Solo", "bypassed"},
        {"frequency_lowpass", "Low Pass Frequency", "20.00 kHz"},
        {"frequency_highpass", "High Pass Frequency", "20.00 Hz"},
        {"oversampling", "Oversampling", "X2"},
    };
    for (int band = 1; band <= 6; ++band)
        for (const auto& row : bandRows)
            rows.push_back ({row.id + "-" + std::to_string (band), "Band " + std::to_string (band) + ": " + row.name,
                             row.defaultText});
    const char* crossoverTexts[] = {"250 Hz", "1.00 kHz", "2.50 kHz", "5.00 kHz", "7.50 kHz"};
    for (int crossover = 1; crossover <= 5; ++crossover)
        rows.push_back ({"frequency_crossover-" + std::to_string (crossover),
                         "Crossover " + std::to_string (crossover) + ": Frequency", crossoverTexts[crossover - 1]});
    return rows;
}
} // namespace hostview
