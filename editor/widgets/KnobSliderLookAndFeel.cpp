/*
 * Draws a knob from two cached drawings scaled by scale: the body, and a pointer recoloured with
 * pointerColour and turned to the value. When drawTicks or drawLabels is set, a ring of numTicks
 * dots surrounds it, lit up to the value, and the slider's minimum and maximum texts are written
 * beside the two end dots. Each repaint works on fresh copies of the drawings, so it can recolour
 * and rotate the pointer freely.
 */
#include "KnobSliderLookAndFeel.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"

#include <cmath>

KnobSliderLookAndFeel::KnobSliderLookAndFeel()
{
    setColour (juce::BubbleComponent::backgroundColourId, EditorColours::black);
}

juce::Font KnobSliderLookAndFeel::getLabelFont (juce::Label&)
{
    return EditorResources::makeRobotoFont (15.0f, 0.0f, 1.1f);
}

void KnobSliderLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                              float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const float centreX = static_cast<float> (width) * 0.5f + static_cast<float> (x);
    const float centreY = static_cast<float> (height) * 0.5f + static_cast<float> (y);
    const float range = rotaryEndAngle - rotaryStartAngle;
    // sliderPos runs from 0 to 1 across the arc: with a start of -2.4 and an end of 2.4 radians,
    // 0.5 gives an angle of 0.
    const float angle = rotaryStartAngle + sliderPos * range;

    // Both drawings come from the parsed-once cache: a copy costs far less than parsing the
    // body's SVG with its embedded PNG at every repaint, and draws the same pixels.
    auto pointer = EditorResources::createDrawable (EditorResources::getKnobSvg());
    // Without the pointer drawing, nothing at all is drawn, body included.
    if (pointer == nullptr)
        return;
    pointer->replaceColour (EditorColours::black, pointerColour);

    const int drawingWidth = pointer->getWidth();
    const int drawingHeight = pointer->getHeight();
    // Both drawings share one top-left corner that centres the scaled drawing: a 100-unit drawing
    // at scale 0.09 is 9 pixels wide, so left is centreX - 4.5.
    const float left = centreX - static_cast<float> (drawingWidth) * scale * 0.5f;
    const float top = centreY - static_cast<float> (drawingHeight) * scale * 0.5f;

    if (drawBody)
        if (auto body = EditorResources::createDrawable (EditorResources::getKnobDetailSvg()))
        {
            body->setTransform (juce::AffineTransform::scale (scale));
            body->drawAt (g, left, top, 1.0f);
        }

    // The pointer turns about its drawing's centre in drawing units and is scaled afterwards, so
    // the pivot stays at the knob's centre at any scale.
    pointer->setTransform (juce::AffineTransform::rotation (angle, static_cast<float> (drawingWidth / 2),
                                                            static_cast<float> (drawingHeight / 2))
                               .scaled (scale));
    pointer->drawAt (g, left, top, 1.0f);

    if (!drawLabels && !drawTicks)
        return;

    const float radius = static_cast<float> (drawingWidth) * 0.5f * scale;
    juce::Path dot;
    // The dot is a 4-pixel circle whose lower edge touches the knob's radius above the origin;
    // each tick rotates a copy about the origin and then moves it to the centre.
    dot.addEllipse (0.0f, -radius - 4.0f, 4.0f, 4.0f);
    // The angle a 2-pixel chord spans on the tick circle.
    const float halfDotAngle = std::acos (1.0f - 4.0f / (2.0f * (radius + 4.0f) * (radius + 4.0f)));

    const auto sliderRange = slider.getRange();
    g.setColour (EditorColours::black);
    g.setFont (15.0f);

    for (int step = 0; step < numTicks; ++step)
    {
        // 21 ticks split the arc into 20 steps from the start angle; with a radius of 4.5, the
        // tick circle's radius is 8.5 and halfDotAngle is about 0.236.
        const float tickAngle =
            rotaryStartAngle + static_cast<float> (step) * std::abs (range) / static_cast<float> (numTicks - 1);
        auto tick = dot;
        tick.applyTransform (juce::AffineTransform::rotation (tickAngle - halfDotAngle).translated (centreX, centreY));

        if (drawTicks)
        {
            // A tick lights once the pointer angle reaches it, less two halfDotAngles of slack, so
            // the dot the pointer sits on is lit.
            g.setColour (juce::Colour (angle >= tickAngle - 2.0f * halfDotAngle ? litTickColour : unlitTickColour));
            g.fillPath (tick);
        }

        // Only the two end steps carry a text.
        if (!drawLabels || (step != 0 && step != numTicks - 1))
            continue;

        // The end texts come from the slider's own formatting of its range ends, so they match its
        // text box.
        const auto text = slider.getTextFromValue (step == 0 ? sliderRange.getStart() : sliderRange.getEnd());
        const auto font = g.getCurrentFont();
        const int textWidth = font.getStringWidth (text);
        const float fontHeight = font.getHeight();
        // The path's last point lies on the rotated dot; the lines below move it to the dot's side
        // facing away from the centre and to the dot's bottom.
        auto [px, py] = tick.getCurrentPosition();
        const auto bounds = tick.getBounds();

        if (py != centreY)
            px = px > centreX ? bounds.getRight() : bounds.getX();
        if (px != centreX)
            py = bounds.getBottom();

        // Left of the dot for the minimum, right of it for the maximum; a little higher above the centre.
        const auto textExtent = static_cast<float> (textWidth);
        juce::Point<float> origin (0.0f, py + fontHeight / 2.0f);
        if (px < centreX && py < centreY)
            origin = {px - textExtent + 4.0f, py - fontHeight / 2.0f - 2.0f};
        else if (px > centreX && py < centreY)
            origin = {px - 4.0f, py - fontHeight / 2.0f - 2.0f};
        else if (px > centreX && py > centreY)
            origin = {px - 4.0f, py - fontHeight / 2.0f};
        else if (px < centreX && py > centreY)
            origin = {px - textExtent + 4.0f, py - fontHeight / 2.0f};

        g.setFont (12.0f);
        g.setColour (labelColour);
        // Each text gets a box as wide as measured and 10 pixels high, centred, with an ellipsis
        // if it does not fit.
        g.drawText (text, juce::roundToInt (origin.x), juce::roundToInt (origin.y), textWidth, 10,
                    juce::Justification::centred, true);
    }
}
