/*
 * Wires the two curve toggles to the analyser: each button is bound to its plot parameter and also
 * heard by the panel, whose buttonClicked sets the matching show flag and starts or stops the
 * polling timer. timerCallback repaints only when the processor reports new analyser data, and
 * paint has the processor rebuild each visible curve into its member path.
 */
#include "MultiAudioEditor_ResponseDisplay.h"

#include "editor/EditorColours.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
const juce::Colour buttonOutline{0xff555555};
// Shared by the curves and the lit buttons, so each button shows the same tint as its curve.
constexpr juce::uint8 curveAlpha = 0xcc;
} // namespace

MultiAudioEditor::ResponseDisplay::ResponseDisplay (MultiAudioProcessor* processorToShow)
    : processor (processorToShow), outButton (juce::translate ("Out")), inButton (juce::translate ("In"))
{
    setBufferedToImage (true);
    setOpaque (true);
    // Only the two buttons take clicks; elsewhere clicks pass to whatever lies beneath.
    setInterceptsMouseClicks (false, true);

    setUpButton (outButton, EditorColours::greenYellow, ParameterIds::outputPlot, "Show output response");
    setUpButton (inButton, EditorColours::lightGrey, ParameterIds::inputPlot, "Show input response");
}

MultiAudioEditor::ResponseDisplay::~ResponseDisplay()
{
    // The timer stops first, so no poll runs while the panel is being torn down.
    stopTimer();
    // With the attachments still in place, this writes both plot parameters off, which stops
    // the analyser threads once no editor shows their curves.
    inButton.setToggleState (false, juce::sendNotification);
    outButton.setToggleState (false, juce::sendNotification);
}

void MultiAudioEditor::ResponseDisplay::setUpButton (PushButton& button, juce::Colour onColour,
                                                     const juce::String& parameterId, const juce::String& tooltip)
{
    button.setClickingTogglesState (true);
    button.setColour (juce::ComboBox::outlineColourId, buttonOutline);
    button.setColour (juce::TextButton::textColourOnId, EditorColours::black);
    button.setColour (juce::TextButton::buttonColourId, EditorColours::black);
    button.setColour (juce::TextButton::buttonOnColourId, onColour.withAlpha (curveAlpha));
    buttonAttachments.add (
        new juce::AudioProcessorValueTreeState::ButtonAttachment (processor->parameters, parameterId, button));
    addAndMakeVisible (button);
    button.setTooltip (juce::translate (tooltip));
    button.addListener (this);
    // The panel listens after the attachment, so it hears this click first; the attachment then
    // writes the parameter off: every opening starts with the curve off.
    button.setToggleState (false, juce::sendNotification);
}

void MultiAudioEditor::ResponseDisplay::resized()
{
    plotBounds = {0, 0, std::max (0, getWidth()), std::max (0, getHeight())};
    inButton.setBounds (plotBounds.getX() + 5, plotBounds.getY() + 5, 35, 20);
    // "In" sits 5 pixels in from the top-left corner and "Out" 2 pixels below it, each 35 × 20.
    outButton.setBounds (plotBounds.getX() + 5, plotBounds.getY() + 27, 35, 20);
}

void MultiAudioEditor::ResponseDisplay::paint (juce::Graphics& g)
{
    g.fillAll (EditorColours::black);

    const juce::PathStrokeType stroke (2.0f);
    if (showInput)
    {
        // The processor refills the member path to fit plotBounds from lowestFrequency; the last
        // argument is true for the input curve and false for the output.
        processor->createAnalyserPath (inputPath, plotBounds, lowestFrequency, true);
        g.setColour (EditorColours::lightGrey.withAlpha (curveAlpha));
        g.strokePath (inputPath, stroke);
    }
    // Output is stroked after input, so where the curves cross the output lies on top.
    if (showOutput)
    {
        processor->createAnalyserPath (outputPath, plotBounds, lowestFrequency, false);
        g.setColour (EditorColours::greenYellow.withAlpha (curveAlpha));
        g.strokePath (outputPath, stroke);
    }
}

void MultiAudioEditor::ResponseDisplay::timerCallback()
{
    // A repaint is asked for only when new data is reported, so an idle analyser costs no redraw
    // at the polling rate.
    if (processor->takeAnalyserNewData())
        repaint();
}

void MultiAudioEditor::ResponseDisplay::buttonClicked (juce::Button* button)
{
    if (button == &inButton)
        curveSwitched (inButton, showInput, EditorColours::lightGrey, outButton);
    else if (button == &outButton)
        curveSwitched (outButton, showOutput, EditorColours::greenYellow, inButton);
}

void MultiAudioEditor::ResponseDisplay::curveSwitched (PushButton& button, std::atomic<bool>& show,
                                                       juce::Colour onColour, PushButton& other)
{
    if (button.getToggleState())
    {
        // The check avoids restarting a running timer, which would reset its countdown.
        if (!isTimerRunning())
            startTimer (pollIntervalMs);
        show = true;
        button.setColour (juce::TextButton::buttonOnColourId, onColour.withAlpha (curveAlpha));
        return;
    }

    show = false;
    button.setColour (juce::TextButton::buttonOnColourId, EditorColours::transparent);
    // The timer keeps running while the other curve is still on; the repaint clears the stopped
    // curve at once.
    if (!other.getToggleState() && isTimerRunning())
    {
        stopTimer();
        repaint();
    }
}
