/*
 * Builds the lower panel for one band: type and oversampling choice boxes, five knobs with their
 * labels, and a logo with the product name, each control bound to the band's own parameter through
 * an attachment. resized lays the knobs out in five equal columns under a top row of boxes, and
 * paint fills the whole panel with a vertical gradient. The panel is opaque and buffered to an
 * image, so its children redraw from that image until they change.
 */
#include "MultiAudioEditor_BandEditor.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
const juce::Colour logoFrom{0xff7df97d};
const juce::Colour productColour{0xffa9b0b7};
constexpr float logoScale = 1.5f;

// Negative sizes from a panel too small for its margins are applied as empty.
void place (juce::Component& component, int x, int y, int width, int height)
{
    component.setBounds (x, y, std::max (0, width), std::max (0, height));
}
} // namespace

MultiAudioEditor::BandEditor::BandEditor (size_t index, MultiAudioProcessor& processorToUse)
    : bandIndex (index), processor (processorToUse),
      logoButton ("Tarnwell Audio Tools", juce::DrawableButton::ImageFitted)
{
    setBufferedToImage (true);
    setOpaque (true);
    setLookAndFeel (&lookAndFeel);

    // The items must exist before the attachment is made below, so that the attachment can select
    // the parameter's current choice.
    addChoices (typeBox, typeId (bandIndex));
    setUpLabel (typeLabel, juce::translate ("TYPE"), juce::Justification::centredRight);
    addAndMakeVisible (typeBox);
    comboAttachments.add (
        new juce::AudioProcessorValueTreeState::ComboBoxAttachment (processor.parameters, typeId (bandIndex), typeBox));

    setUpKnob (mixKnob, 0.7f, mixLabel, juce::translate ("MIX"), mixId (bandIndex));

    // Tick marks are enabled on the gain and level knobs, and value labels on the two filter
    // knobs.
    compGainKnob.lookAndFeel.drawTicks = true;
    setUpKnob (compGainKnob, 0.7f, gainLabel, juce::translate ("GAIN"), compgainId (bandIndex));
    // The ID counts bands from one: band 0's knob is "comp-gain-1".
    compGainKnob.setComponentID ("comp-gain-" + juce::String (bandIndex + 1));

    levelKnob.lookAndFeel.drawTicks = true;
    setUpKnob (levelKnob, 1.0f, levelLabel, juce::translate ("LEVEL"), gainId (bandIndex));

    highPassKnob.lookAndFeel.drawLabels = true;
    setUpKnob (highPassKnob, 0.7f, highPassLabel, juce::translate ("HIGH PASS"), frequencyHighpassId (bandIndex));

    lowPassKnob.lookAndFeel.drawLabels = true;
    setUpKnob (lowPassKnob, 0.7f, lowPassLabel, juce::translate ("LOW PASS"), frequencyLowpassId (bandIndex));

    addChoices (oversamplingBox, oversamplingId (bandIndex));
    addAndMakeVisible (oversamplingBox);
    comboAttachments.add (new juce::AudioProcessorValueTreeState::ComboBoxAttachment (
        processor.parameters, oversamplingId (bandIndex), oversamplingBox));
    oversamplingBox.setColour (juce::ComboBox::textColourId, EditorColours::greenYellow);
    oversamplingBox.setColour (juce::ComboBox::backgroundColourId, EditorColours::black);
    oversamplingBox.setColour (juce::ComboBox::outlineColourId, EditorColours::transparent);
    setUpLabel (oversamplingLabel, juce::translate ("OVERSAMPLING"), juce::Justification::centredRight);

    addAndMakeVisible (logoButton);
    const auto logo = createRecolouredDrawable (EditorResources::getLogoSvg(), logoFrom, productColour, logoScale);
    logoButton.setImages (logo.get());

    productLabel.setText ("QELB-MULTI", juce::dontSendNotification);
    productLabel.setColour (juce::Label::textColourId, productColour);
    productLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (productLabel);

    // The panel itself takes no clicks, but its children do.
    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::BandEditor::~BandEditor()
{
    setLookAndFeel (nullptr);
}

void MultiAudioEditor::BandEditor::addChoices (juce::ComboBox& box, const juce::String& parameterId)
{
    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (parameterId)))
        box.addItemList (choice->choices, 1);
}

void MultiAudioEditor::BandEditor::setUpLabel (juce::Label& label, const juce::String& text,
                                               juce::Justification justification)
{
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, palette[EditorPalette::labelText]);
    label.setJustificationType (justification);
}

void MultiAudioEditor::BandEditor::setUpKnob (KnobSlider& knob, float scale, juce::Label& label,
                                              const juce::String& text, const juce::String& parameterId)
{
    // The value box sits under the knob, 70 by 24, and stays editable.
    knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 70, 24);
    knob.lookAndFeel.scale = scale;
    knob.lookAndFeel.pointerColour = palette[EditorPalette::knobPointer];
    setUpLabel (label, text, juce::Justification::centredBottom);
    addAndMakeVisible (knob);
    sliderAttachments.add (
        new juce::AudioProcessorValueTreeState::SliderAttachment (processor.parameters, parameterId, knob));
}

void MultiAudioEditor::BandEditor::resized()
{
    // A 10-pixel margin on every side; the knobs start at y 35, under the 25-high row of boxes at
    // y 10.
    const int innerWidth = std::max (0, getWidth() - 20);
    const int innerHeight = std::max (0, getHeight() - 20);

    const int lowerHeight = innerHeight - 25;
    const int labelHeight = std::min (lowerHeight, 20);
    const int knobAreaHeight = lowerHeight - labelHeight;
    // A strip at the top is left free for every knob but the level knob, which is taller.
    const int strip = std::min (lowerHeight / 5, knobAreaHeight);
    // Worked example for a 520 by 200 panel: inner 500 by 180, lowerHeight 155, labels 20 high at
    // y 170, knob area 135, strip 31, columns 100 wide, so the level knob spans y 35 to 170 and
    // the others y 66 to 170.
    const int labelY = 35 + lowerHeight - labelHeight;
    const int column = innerWidth / 5;

    const std::array<std::pair<KnobSlider*, juce::Label*>, 5> columns{{{&highPassKnob, &highPassLabel},
                                                                       {&lowPassKnob, &lowPassLabel},
                                                                       {&levelKnob, &levelLabel},
                                                                       {&mixKnob, &mixLabel},
                                                                       {&compGainKnob, &gainLabel}}};
    // Columns run left to right as high pass, low pass, level, mix and gain.
    for (int index = 0; index < static_cast<int> (columns.size()); ++index)
    {
        const int x = 10 + index * column;
        auto [knob, label] = columns[static_cast<size_t> (index)];
        if (knob == &levelKnob)
            place (*knob, x, 35, column, knobAreaHeight);
        else
            place (*knob, x, 35 + strip, column, knobAreaHeight - strip);
        place (*label, x, labelY, column, labelHeight);
    }

    // The logo pokes 10 pixels above the panel and overlaps the high-pass column; placing it
    // behind that knob keeps the knob drawn over it and taking clicks first where they overlap.
    logoButton.setBounds (20, -10, 120, 120);
    productLabel.setBounds (65, 70, 100, 20);
    logoButton.toBehind (&highPassKnob);

    // The row starts at five sixteenths of the inner width and its widths add up to half of it;
    // for an inner width of 500 the boxes sit at x 166, 228, 290 and 383.
    int x = 10 + 5 * innerWidth / 16;
    for (auto [component, width] : {std::pair<juce::Component*, int> (&typeLabel, innerWidth / 8),
                                    std::pair<juce::Component*, int> (&typeBox, innerWidth / 8),
                                    std::pair<juce::Component*, int> (&oversamplingLabel, 3 * innerWidth / 16),
                                    std::pair<juce::Component*, int> (&oversamplingBox, innerWidth / 16)})
    {
        place (*component, x, 10, width, 25);
        x += width;
    }
}

void MultiAudioEditor::BandEditor::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());
    juce::Path background;
    background.startNewSubPath (0.0f, height);
    background.lineTo (0.0f, 0.0f);
    background.lineTo (width, 0.0f);
    background.lineTo (width, height);
    background.closeSubPath();
    // Fades from the band background colour at the top to black at the bottom; the path covers the
    // whole panel, as setOpaque requires.
    g.setGradientFill (juce::ColourGradient (palette[EditorPalette::bandBackground], 0.0f, 0.0f, EditorColours::black,
                                             0.0f, height, false));
    g.fillPath (background, getTransform());
}
