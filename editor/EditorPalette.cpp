/*
 * Maps palette indices to ARGB colours from a fixed table copied into each EditorPalette. An index
 * outside the table gives transparent instead of a read past its end.
 */
#include "EditorPalette.h"

namespace
{
// The palette in ARGB, read by index.
constexpr std::array<juce::uint32, EditorPalette::numColours> paletteColours{
    0xff6b6b6b, 0xff4ecaee, 0xff9ca2a8, 0xff6c7277, 0xffffa500, 0xff766356, 0xff5b5b5b, 0xff6c7277, 0xff5b5b5b,
    0xff766356, 0xffffffff, 0xffffffff, 0xffa9b0b7, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7,
    0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xff333333, 0xff333333, 0xff000000,
    0xff000000, 0xff731d19, 0xff5b5b5b, 0x00000000, 0xff000000, 0x00000000, 0x00000000, 0x00000000, 0xffffffff,
    0xffc0c0c0, 0xffadff2f, 0xffc0c0c0, 0xffadff2f, 0xffc0c0c0, 0xffadff2f, 0xff800080,
};
} // namespace

// Each instance starts with its own copy, so a panel can change entries without touching
// another's.
EditorPalette::EditorPalette() : colours (paletteColours) {}

juce::Colour EditorPalette::operator[] (int index) const
{
    if (index < 0 || index >= numColours)
        return juce::Colour (0x00000000);
    return juce::Colour (colours[static_cast<size_t> (index)]);
}
