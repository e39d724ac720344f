#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>

// The typefaces and drawings embedded in the module. Building a typeface or parsing an SVG
// (the knob body decodes a PNG) is slow, so each is made once and kept until JUCE shuts
// down; the fonts and drawings handed out are the same as freshly made ones.
// Message thread only.
class EditorResources : private juce::DeletedAtShutdown
{
public:
    static juce::Typeface::Ptr getRobotoTypeface();
    static juce::Typeface::Ptr getFontAwesomeTypeface();

    // A font on the embedded Roboto typeface.
    static juce::Font makeRobotoFont (float height, float extraKerning = 0.0f, float horizontalScale = 1.0f);

    // The texts of the embedded drawings.
    static juce::String getKnobSvg();
    static juce::String getKnobDetailSvg();
    static juce::String getLogoSvg();

    // A drawing of its own for the caller, built from the SVG text; null when the text is no SVG.
    static std::unique_ptr<juce::Drawable> createDrawable (const juce::String& svgText);

    EditorResources();
    ~EditorResources() override;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EditorResources)

private:
    juce::Typeface::Ptr roboto;
    juce::Typeface::Ptr fontAwesome;
    std::map<juce::String, std::unique_ptr<juce::Drawable>> parsedDrawables;

    JUCE_DECLARE_NON_COPYABLE (EditorResources)
};

// The SVG drawing with every fill and stroke of exactly colour `from` turned into `to`, scaled by
// `scale`. Text that is no SVG gives an empty drawing, so callers can always add the result.
std::unique_ptr<juce::Drawable> createRecolouredDrawable (const juce::String& svgText, juce::Colour from,
                                                          juce::Colour to, float scale);
