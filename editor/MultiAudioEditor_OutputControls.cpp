/*
 * Builds the output panel: a dry/wet knob, an output gain knob and a BYPASS toggle, each bound by
 * an attachment to a parameter of the processor, plus a title, logo and product label. resized
 * lays them out in quarter-width columns under a 25-pixel title strip, leaving the first column to
 * the logo, and paint fills the panel with a purple-to-black gradient. The panel uses the shared
 * band look and feel, which the destructor detaches.
 */
#include "MultiAudioEditor_OutputControls.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
const juce::Colour logoFrom{0xff7df97d};
const juce::Colour productColour{0xffa9b0b7};
constexpr float logoScale = 1.5f;
} // namespace

MultiAudioEditor::OutputControls::OutputControls (MultiAudioProcessor* processorToUse)
    : processor (processorToUse), logoButton ("Tarnwell Audio Tools", juce::DrawableButton::ImageFitted)
{
    // Cached to an image, so the knobs, labels and gradient are re-rendered only when something in
    // this panel repaints.
    setBufferedToImage (true);
    setOpaque (true);
    setLookAndFeel (&lookAndFeel);

    auto setUpLabel = [this] (juce::Label& label, const juce::String& text)
    {
        label.setText (text, juce::dontSendNotification);
        label.setColour (juce::Label::textColourId, palette[EditorPalette::labelText]);
        label.setJustificationType (juce::Justification::centredBottom);
    };
    auto setUpKnob = [this] (KnobSlider& knob, const juce::String& suffix)
    {
        knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 70, 24);
        knob.setTextValueSuffix (suffix);
        knob.lookAndFeel.scale = 1.0f;
        knob.lookAndFeel.pointerColour = palette[EditorPalette::knobPointer];
    };

    setUpKnob (dryWetKnob, "%");
    // Only dry/wet draws its labels and only gain draws ticks; each knob has its own look and
    // feel, so these flags stay per knob.
    dryWetKnob.lookAndFeel.drawLabels = true;
    setUpLabel (dryWetLabel, juce::translate ("DRY/WET"));
    addAndMakeVisible (dryWetLabel);
    addAndMakeVisible (dryWetKnob);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor->parameters, ParameterIds::outputMix, dryWetKnob));

    // The attachment lights BYPASS from the parameter, and it stays so: the button always shows "bypass".
    bypassButton.setButtonText ("BYPASS");
    bypassButton.setClickingTogglesState (true);
    addAndMakeVisible (bypassButton);
    buttonAttachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (
        processor->parameters, ParameterIds::bypass, bypassButton));

    setUpKnob (gainKnob, "dB");
    gainKnob.lookAndFeel.drawTicks = true;
    setUpLabel (gainLabel, juce::translate ("GAIN"));
    addAndMakeVisible (gainLabel);
    addAndMakeVisible (gainKnob);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (processor->parameters,
                                                                                     ParameterIds::output, gainKnob));

    setUpLabel (titleLabel, juce::translate ("OUTPUT CONTROLS"));
    addAndMakeVisible (titleLabel);

    addAndMakeVisible (logoButton);
    // productColour also tints the product label below, so the logo and the label share one
    // colour.
    const auto logo = createRecolouredDrawable (EditorResources::getLogoSvg(), logoFrom, productColour, logoScale);
    logoButton.setImages (logo.get());

    productLabel.setText ("QELB-MULTI", juce::dontSendNotification);
    productLabel.setColour (juce::Label::textColourId, productColour);
    productLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (productLabel);
}

MultiAudioEditor::OutputControls::~OutputControls()
{
    // The look and feel is a member of this panel, so it is detached here before it is destroyed
    // along with the panel.
    setLookAndFeel (nullptr);
}

void MultiAudioEditor::OutputControls::resized()
{
    // With an 800 × 300 panel, quarter is 200: the labels fill x 200–400 and 400–600 at y 280–300;
    // knobTop is 275 / 6 − 15 = 30, so the knobs fill y 55–280 in the same columns, and the column
    // 600–800 reduced by 85 and 60 gives a 30 × 25 bypass button at (685, 115).
    const int width = getWidth();
    const int height = getHeight();
    const int quarter = width / 4;

    titleLabel.setBounds (0, 0, width, 25);
    juce::Rectangle<int> body (0, 25, width, height - 25);

    auto labelRow = body.removeFromBottom (std::min (20, body.getHeight()));
    labelRow.removeFromLeft (quarter);
    dryWetLabel.setBounds (labelRow.removeFromLeft (quarter));
    gainLabel.setBounds (labelRow.removeFromLeft (quarter));

    // Measured on the body before the label row left it; negative for low panels, which
    // lets the knobs reach up into the title strip.
    const int knobTop = (height - 25) / 6 - 15;
    body.removeFromTop (std::min (knobTop, body.getHeight()));
    body.removeFromLeft (quarter);
    dryWetKnob.setBounds (body.removeFromLeft (quarter));
    gainKnob.setBounds (body.removeFromLeft (quarter));
    bypassButton.setBounds (body.removeFromLeft (quarter).reduced (85, 60).removeFromTop (25));

    // Logo and product label have fixed positions in the empty first column, independent of the
    // panel size; the logo starts 10 pixels above the top edge.
    logoButton.setBounds (20, -10, 140, 140);
    productLabel.setBounds (80, 85, 100, 20);
}

void MultiAudioEditor::OutputControls::paint (juce::Graphics& g)
{
    g.fillAll (EditorColours::transparent);
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());
    juce::Path background;
    background.startNewSubPath (0.0f, height);
    background.lineTo (0.0f, 0.0f);
    background.lineTo (width, 0.0f);
    background.lineTo (width, height);
    background.closeSubPath();
    // The gradient runs vertically: purple at the top edge fading to black at the bottom.
    g.setGradientFill (
        juce::ColourGradient (EditorColours::purple, 0.0f, 0.0f, EditorColours::black, 0.0f, height, false));
    g.fillPath (background, getTransform());
}
