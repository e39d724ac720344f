/*
 * Holds the embedded Roboto and Font Awesome typefaces and parsed SVG drawings in a singleton that
 * is created on first use and deleted at JUCE shutdown. The static accessors go through
 * getInstance, so the first call builds both typefaces. createDrawable parses each distinct SVG
 * text once and hands out copies, and createRecolouredDrawable builds on it.
 */
#include "EditorResources.h"

#include <BinaryData.h>

JUCE_IMPLEMENT_SINGLETON (EditorResources)

EditorResources::EditorResources()
    : roboto (juce::Typeface::createSystemTypefaceFor (BinaryData::RobotoRegular_ttf,
                                                       static_cast<size_t> (BinaryData::RobotoRegular_ttfSize))),
      fontAwesome (juce::Typeface::createSystemTypefaceFor (BinaryData::fasolid900_ttf,
                                                            static_cast<size_t> (BinaryData::fasolid900_ttfSize)))
{
}

EditorResources::~EditorResources()
{
    // Clears the singleton pointer so that a later getInstance builds a new instance instead of
    // using the deleted one.
    clearSingletonInstance();
}

juce::Typeface::Ptr EditorResources::getRobotoTypeface()
{
    return getInstance()->roboto;
}

juce::Typeface::Ptr EditorResources::getFontAwesomeTypeface()
{
    return getInstance()->fontAwesome;
}

juce::Font EditorResources::makeRobotoFont (float height, float extraKerning, float horizontalScale)
{
    return juce::Font (getRobotoTypeface())
        .withHeight (height)
        .withExtraKerningFactor (extraKerning)
        .withHorizontalScale (horizontalScale);
}

juce::String EditorResources::getKnobSvg()
{
    return juce::String::fromUTF8 (BinaryData::knob_svg, BinaryData::knob_svgSize);
}

juce::String EditorResources::getKnobDetailSvg()
{
    return juce::String::fromUTF8 (BinaryData::knobdetail_svg, BinaryData::knobdetail_svgSize);
}

juce::String EditorResources::getLogoSvg()
{
    return juce::String::fromUTF8 (BinaryData::logo_svg, BinaryData::logo_svgSize);
}

std::unique_ptr<juce::Drawable> EditorResources::createDrawable (const juce::String& svgText)
{
    auto& cache = getInstance()->parsedDrawables;
    // Keyed by the whole SVG text. A text that fails to parse is stored as null, so it is not
    // parsed again.
    auto found = cache.find (svgText);
    if (found == cache.end())
    {
        std::unique_ptr<juce::Drawable> parsed;
        if (auto xml = juce::parseXML (svgText))
            parsed = juce::Drawable::createFromSVG (*xml);
        found = cache.emplace (svgText, std::move (parsed)).first;
    }
    // Returns a copy, so callers can recolour or transform it without changing the cached drawing.
    return found->second != nullptr ? found->second->createCopy() : nullptr;
}

std::unique_ptr<juce::Drawable> createRecolouredDrawable (const juce::String& svgText, juce::Colour from,
                                                          juce::Colour to, float scale)
{
    auto drawable = EditorResources::createDrawable (svgText);
    if (drawable == nullptr)
        drawable = std::make_unique<juce::DrawableComposite>();
    drawable->replaceColour (from, to);
    drawable->setTransform (juce::AffineTransform::scale (scale));
    return drawable;
}
