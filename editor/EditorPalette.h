#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The colour table held by the output and band panels.
struct EditorPalette
{
    static constexpr int numColours = 43;
    static constexpr int knobPointer = 28;
    static constexpr int labelText = 35;
    static constexpr int bandBackground = 42;

    EditorPalette();

    // Transparent for an index outside the table.
    juce::Colour operator[] (int index) const;

    std::array<juce::uint32, numColours> colours{};
};
