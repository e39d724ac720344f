#pragma once

#include "MultiAudioEditor.h"

// The look of the band and output panels: black combo boxes and menus, Roboto labels.
class MultiAudioEditor::BandEditorLookAndFeel : public juce::LookAndFeel_V4
{
public:
    BandEditorLookAndFeel();

    juce::Font getLabelFont (juce::Label& label) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::Font getPopupMenuFont() override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};
