/*
 * Paints the lines laid over the spectrum and converts between a slider's values and its pixels. A
 * horizontal slider is drawn as a vertical frequency line with a shadow, hover arrows and a
 * frequency label; a vertical one is drawn as a horizontal gain line whose background glows while
 * highlight is set. The two free functions use the slider's own value-to-pixel mapping, so a
 * position computed by one lands where the thumb is drawn.
 */
#include "CrossoverSliderLook.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"

namespace
{
// The default height of a framework font, for the frequency label.
constexpr float labelFontHeight = 14.0f;

// Turns each segment into a strip one pixel thick within one path, so a single fillPath draws
// every arrow stroke; an empty list gives an empty path.
juce::Path arrowHeads (std::initializer_list<juce::Line<float>> segments)
{
    juce::Path path;
    for (const auto& segment : segments)
        path.addLineSegment (segment, 1.0f);
    return path;
}
} // namespace

CrossoverSliderLook::CrossoverSliderLook()
{
    // A transparent track and background leave only the line itself and, for gain lines, the glow.
    setColour (juce::Slider::trackColourId, EditorColours::transparent);
    setColour (juce::Slider::backgroundColourId, EditorColours::transparent);
}

juce::String CrossoverSliderLook::frequencyLabel (double frequency)
{
    // Below 1000 the value is written as it stands; from 1000 up it is divided and rounded to one
    // decimal, so 1500 gives "1.5 kHz" and 999 stays in Hz.
    if (frequency < 1000.0)
        return juce::String (frequency) + " Hz";
    return juce::String (frequency / 1000.0, 1) + " kHz";
}

void CrossoverSliderLook::drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height, float,
                                                      float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    // Only a highlighted vertical slider paints a background, so crossover lines and unselected
    // gain lines leave the spectrum visible.
    if (!slider.isVertical() || !highlight)
        return;

    const auto bottom = static_cast<float> (y + height);
    const auto middle = static_cast<float> (y + height / 2);
    // Both gradient points share x 0, so the fill changes only vertically: full purple at the
    // bottom edge, fading to nothing at the track's middle and transparent above it.
    g.setGradientFill (
        juce::ColourGradient (EditorColours::purple, 0.0f, bottom, EditorColours::transparent, 0.0f, middle, false));
    // The rectangle starts at the component origin rather than at x and y, so the glow also covers
    // the margins left of and above the track.
    g.fillRect (0, 0, x + width, y + height);
}

void CrossoverSliderLook::drawLinearSliderThumb (juce::Graphics& g, int x, int y, int width, int height,
                                                 float sliderPos, float minSliderPos, float maxSliderPos,
                                                 juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // A disabled slider never lights up, even under the mouse.
    const bool hover = slider.isMouseOverOrDragging() && slider.isEnabled();
    const bool down = slider.isMouseButtonDown() && slider.isEnabled();
    const auto colour = hover || down ? EditorColours::greenYellow : EditorColours::silver;

    const auto left = static_cast<float> (x);
    const auto top = static_cast<float> (y);
    const auto right = static_cast<float> (x + width);
    const auto bottom = static_cast<float> (y + height);

    if (style == juce::Slider::LinearHorizontal)
    {
        const auto kx = sliderPos;
        const auto ky = top + static_cast<float> (height) * 0.5f;

        // A black line one pixel left of the coloured one works as a shadow against any spectrum
        // colour.
        g.setColour (EditorColours::black);
        g.drawLine (kx - 1.0f, top, kx - 1.0f, bottom, 1.0f);
        g.setColour (colour);
        g.drawLine (kx, top, kx, bottom, 1.0f);

        // Two chevrons, 18 to 26 pixels on either side of the line and pointing outward at
        // mid-height, show that the line drags sideways.
        if (hover || down)
            g.fillPath (arrowHeads ({{kx + 18.0f, ky + 8.0f, kx + 26.0f, ky},
                                     {kx + 26.0f, ky, kx + 18.0f, ky - 8.0f},
                                     {kx - 18.0f, ky + 8.0f, kx - 26.0f, ky},
                                     {kx - 26.0f, ky, kx - 18.0f, ky - 8.0f}}));

        // The graphics context's font would be whatever the host's default look names; the
        // house typeface at the framework's default height keeps the label the same everywhere.
        g.setFont (EditorResources::makeRobotoFont (labelFontHeight));
        // The label sits 3 pixels right of the line and 5 below the top, in a 50 by 15 box on one
        // line.
        g.drawFittedText (frequencyLabel (slider.getValue()), juce::roundToInt (kx + 3.0f),
                          juce::roundToInt (top + 5.0f), 50, 15, juce::Justification::left, 1);
        return;
    }

    if (style == juce::Slider::LinearVertical)
    {
        // Here sliderPos is a y coordinate, and the shadow goes one pixel below the line.
        const auto ky = sliderPos;
        g.setColour (EditorColours::black);
        g.drawLine (left, ky + 1.0f, right, ky + 1.0f, 1.0f);
        g.setColour (colour);
        g.drawLine (left, ky, right, ky, 1.0f);

        if (hover || down)
        {
            // The arrows sit at half the width, above and below the line and 8 to 16 pixels from
            // it, showing that the line drags vertically.
            const auto cx = static_cast<float> (width / 2);
            g.fillPath (arrowHeads ({{cx - 8.0f, ky + 8.0f, cx, ky + 16.0f},
                                     {cx, ky + 16.0f, cx + 8.0f, ky + 8.0f},
                                     {cx - 8.0f, ky - 8.0f, cx, ky - 16.0f},
                                     {cx, ky - 16.0f, cx + 8.0f, ky - 8.0f}}));
        }
        return;
    }

    // The two- and three-value styles keep the framework's glass pointers, in the line colour.
    const auto radius = static_cast<float> (getSliderThumbRadius (slider) - 2);
    // Pointers are drawn 2 pixels smaller than the framework's thumb radius, and disabled ones get
    // a fainter outline.
    const auto outline = slider.isEnabled() ? 0.8f : 0.3f;
    const auto trackWidth = static_cast<float> (width);
    const auto trackHeight = static_cast<float> (height);

    if (style == juce::Slider::ThreeValueVertical)
        drawGlassSphere (g, left + trackWidth * 0.5f - radius, sliderPos - radius, radius * 2.0f, colour, outline);
    else if (style == juce::Slider::ThreeValueHorizontal)
        drawGlassSphere (g, sliderPos - radius, top + trackHeight * 0.5f - radius, radius * 2.0f, colour, outline);

    if (style == juce::Slider::TwoValueVertical || style == juce::Slider::ThreeValueVertical)
    {
        const auto pointerRadius = std::min (radius, trackWidth * 0.4f);
        drawGlassPointer (g, std::max (0.0f, left + trackWidth * 0.5f - radius * 2.0f), minSliderPos - radius,
                          radius * 2.0f, colour, outline, 1);
        drawGlassPointer (g, std::min (right - radius * 2.0f, left + trackWidth * 0.5f), maxSliderPos - pointerRadius,
                          radius * 2.0f, colour, outline, 3);
    }
    else if (style == juce::Slider::TwoValueHorizontal || style == juce::Slider::ThreeValueHorizontal)
    {
        const auto pointerRadius = std::min (radius, trackHeight * 0.4f);
        drawGlassPointer (g, minSliderPos - pointerRadius, std::max (0.0f, top + trackHeight * 0.5f - radius * 2.0f),
                          radius * 2.0f, colour, outline, 2);
        drawGlassPointer (g, maxSliderPos - radius, std::min (bottom - radius * 2.0f, top + trackHeight * 0.5f),
                          radius * 2.0f, colour, outline, 4);
    }
}

// Returns getPositionOfValue for the current value, so it follows whatever skew and inset the
// slider uses; rotary and other styles return 0.
float sliderThumbPosition (const juce::Slider& slider)
{
    if (!slider.isHorizontal() && !slider.isVertical())
        return 0.0f;
    return slider.getPositionOfValue (slider.getValue());
}

double proportionAtThumbPosition (juce::Slider& slider, float position)
{
    if (!slider.isHorizontal() && !slider.isVertical())
        return 0.0;
    // Where the slider draws the proportions 0 and 1 spans its mapping, the look's inset included.
    // The crossover range maps 1 beyond its end, which the slider draws at the end all the same.
    const auto start = static_cast<double> (slider.getPositionOfValue (slider.proportionOfLengthToValue (0.0)));
    const auto end = static_cast<double> (slider.getPositionOfValue (slider.proportionOfLengthToValue (1.0)));
    // A track with no length would divide by zero, so it yields 0.
    if (juce::approximatelyEqual (start, end))
        return 0.0;
    // The result is linear between the two ends: with start 10, end 210 and position 60 it is
    // 0.25, and a position past either end is clamped to 0 or 1.
    return juce::jlimit (0.0, 1.0, (static_cast<double> (position) - start) / (end - start));
}
