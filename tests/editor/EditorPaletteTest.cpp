/*
 * Pins the editor palette's colours in their order through both the raw colours array and the
 * indexing operator, checks that an index outside the table gives transparent black, and checks
 * that each named EditorColours constant equals both its ARGB value and the framework colour of
 * the same name.
 */
#include "editor/EditorColours.h"
#include "editor/EditorPalette.h"

#include <gtest/gtest.h>

TEST (EditorPalette, HoldsTheFortyThreeColoursInOrder)
{
    const juce::uint32 expected[EditorPalette::numColours] = {
        0xff6b6b6b, 0xff4ecaee, 0xff9ca2a8, 0xff6c7277, 0xffffa500, 0xff766356, 0xff5b5b5b, 0xff6c7277, 0xff5b5b5b,
        0xff766356, 0xffffffff, 0xffffffff, 0xffa9b0b7, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7,
        0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xffffffff, 0xffa9b0b7, 0xff333333, 0xff333333, 0xff000000,
        0xff000000, 0xff731d19, 0xff5b5b5b, 0x00000000, 0xff000000, 0x00000000, 0x00000000, 0x00000000, 0xffffffff,
        0xffc0c0c0, 0xffadff2f, 0xffc0c0c0, 0xffadff2f, 0xffc0c0c0, 0xffadff2f, 0xff800080,
    };
    const EditorPalette palette;
    for (int i = 0; i < EditorPalette::numColours; ++i)
    {
        // The array and operator[] are two ways into the same table, and both must agree with the
        // expected list.
        EXPECT_EQ (palette.colours[static_cast<size_t> (i)], expected[i]) << "entry " << i;
        EXPECT_EQ (palette[i].getARGB(), expected[i]) << "entry " << i;
    }
    // Spot checks that the named indices point at the right entries.
    EXPECT_EQ (palette[EditorPalette::knobPointer].getARGB(), 0xff731d19u);
    EXPECT_EQ (palette[EditorPalette::labelText].getARGB(), 0xffffffffu);
    EXPECT_EQ (palette[EditorPalette::bandBackground].getARGB(), 0xff800080u);
}

TEST (EditorPalette, IndexOutsideTheTableGivesTransparent)
{
    const EditorPalette palette;
    // One below the table, one just past its last entry and one far beyond it.
    for (int index : {-1, EditorPalette::numColours, 1000})
        EXPECT_EQ (palette[index].getARGB(), 0x00000000u) << index;
}

TEST (EditorColours, NamedColoursMatchTheirValuesAndJuceNames)
{
    struct Case
    {
        juce::Colour named;
        juce::uint32 argb;
        juce::Colour framework;
    };
    const Case cases[] = {
        {EditorColours::black, 0xff000000, juce::Colours::black},
        {EditorColours::white, 0xffffffff, juce::Colours::white},
        {EditorColours::greenYellow, 0xffadff2f, juce::Colours::greenyellow},
        {EditorColours::lightGrey, 0xffd3d3d3, juce::Colours::lightgrey},
        {EditorColours::silver, 0xffc0c0c0, juce::Colours::silver},
        {EditorColours::purple, 0xff800080, juce::Colours::purple},
        {EditorColours::orange, 0xffffa500, juce::Colours::orange},
        {EditorColours::transparent, 0x00000000, juce::Colours::transparentBlack},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.named.getARGB(), c.argb);
        // The framework colour must hold the same value, tying each named constant to the
        // framework's own.
        EXPECT_EQ (c.framework.getARGB(), c.argb);
    }
}
