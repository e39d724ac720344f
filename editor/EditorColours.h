#pragma once

#include <juce_graphics/juce_graphics.h>

// The framework colours the editor uses by name, as values so a reader sees the exact ARGB.
namespace EditorColours
{
inline const juce::Colour black{0xff000000};
inline const juce::Colour white{0xffffffff};
inline const juce::Colour greenYellow{0xffadff2f};
inline const juce::Colour lightGrey{0xffd3d3d3};
inline const juce::Colour silver{0xffc0c0c0};
inline const juce::Colour purple{0xff800080};
inline const juce::Colour orange{0xffffa500};
inline const juce::Colour transparent{0x00000000};
} // namespace EditorColours
