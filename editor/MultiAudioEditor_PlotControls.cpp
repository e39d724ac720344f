/*
 * Builds a band's three toggles, each bound by a ButtonAttachment to that band's solo, active or
 * real-active parameter, and stacks them in resized: power, "B", then "S". A nested look and feel
 * gives them black buttons with silver text turning white when on; per-button colours override it
 * for solo and "B". The panel passes clicks only to its buttons and is cached to an image.
 */
#include "MultiAudioEditor_PlotControls.h"

#include "editor/EditorColours.h"
#include "editor/EditorLookAndFeel.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
// The power symbol of Font Awesome 5 Free Solid.
const juce::String powerGlyph = juce::String::fromUTF8 ("\xef\x80\x91");
// Each toggle is a 20-pixel row; rows and the outer edges are separated by 5 pixels.
constexpr int buttonSize = 20;
constexpr int gap = 5;
} // namespace

MultiAudioEditor::PlotControls::PlotControlsLookAndFeel::PlotControlsLookAndFeel()
{
    setColour (juce::TextButton::textColourOnId, EditorColours::white);
    setColour (juce::TextButton::textColourOffId, EditorColours::silver);
    setColour (juce::TextButton::buttonColourId, EditorColours::black);
    // Used when a toggle is on and has no on colour of its own, as for the power button.
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff555555));
}

juce::Font MultiAudioEditor::PlotControls::PlotControlsLookAndFeel::getTextButtonFont (juce::TextButton&,
                                                                                       int buttonHeight)
{
    return EditorLookAndFeel::makeButtonFont (buttonHeight);
}

void MultiAudioEditor::PlotControls::PlotControlsLookAndFeel::drawButtonText (juce::Graphics& g,
                                                                              juce::TextButton& button, bool, bool)
{
    EditorLookAndFeel::drawCentredButtonText (g, button, getTextButtonFont (button, button.getHeight()));
}

MultiAudioEditor::PlotControls::PlotControls (size_t index, MultiAudioProcessor& processorToUse)
    : soloButton (juce::translate ("S")), bandIndex (index), processor (processorToUse),
      activeButton (juce::translate ("B")), realActiveButton (powerGlyph)
{
    setBufferedToImage (true);
    // Installed on the panel, so all three buttons inherit it; the destructor must detach it
    // because it is a member.
    setLookAndFeel (&lookAndFeel);

    auto& parameters = processor.getValueTreeState();
    const auto suffix = indexSuffix (bandIndex);

    soloButton.setClickingTogglesState (true);
    soloButton.setColour (juce::TextButton::buttonColourId, EditorColours::black);
    soloButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff03a893));
    soloButton.setComponentID ("solo-" + suffix);
    buttonAttachments.add (
        new juce::AudioProcessorValueTreeState::ButtonAttachment (parameters, soloId (bandIndex), soloButton));
    addAndMakeVisible (soloButton);

    // "active" on means the band processes: black; off (bypassed) shows green.
    activeButton.setClickingTogglesState (true);
    activeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff008000));
    activeButton.setColour (juce::TextButton::buttonOnColourId, EditorColours::black);
    activeButton.setColour (juce::TextButton::textColourOnId, EditorColours::silver);
    activeButton.setColour (juce::TextButton::textColourOffId, EditorColours::white);
    activeButton.setComponentID ("activate-" + suffix);
    buttonAttachments.add (
        new juce::AudioProcessorValueTreeState::ButtonAttachment (parameters, activeId (bandIndex), activeButton));
    addAndMakeVisible (activeButton);

    // No colours of its own, so the power button shows the look and feel's black and grey.
    realActiveButton.setClickingTogglesState (true);
    realActiveButton.setComponentID ("real-activate-" + suffix);
    buttonAttachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (
        parameters, realActiveId (bandIndex), realActiveButton));
    addAndMakeVisible (realActiveButton);

    // The panel itself never takes a click; only its buttons do, so clicks between them reach
    // whatever lies beneath.
    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::PlotControls::~PlotControls()
{
    setLookAndFeel (nullptr);
}

void MultiAudioEditor::PlotControls::resized()
{
    // For a 30 × 80 panel, area is (0, 5, 25, 70): power at y 5–25, "B" at 30–50, "S" at 55–75.
    // The width loses 5 pixels but never drops below zero; a panel shorter than 80 pixels leaves
    // the lower buttons squeezed or zero high.
    const auto width = std::max (0, getWidth());
    auto area = juce::Rectangle<int> (0, gap, width - std::min (width, gap), std::max (0, getHeight() - 2 * gap));
    realActiveButton.setBounds (area.removeFromTop (buttonSize));
    area.removeFromTop (gap);
    activeButton.setBounds (area.removeFromTop (buttonSize));
    area.removeFromTop (gap);
    soloButton.setBounds (area.removeFromTop (buttonSize));
}
