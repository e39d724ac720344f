#include "MultiAudioEditor_BandEditorLookAndFeel.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"

MultiAudioEditor::BandEditorLookAndFeel::BandEditorLookAndFeel()
{
    setColour (juce::ComboBox::textColourId, EditorColours::greenYellow);
    setColour (juce::ComboBox::backgroundColourId, EditorColours::black);
    setColour (juce::ComboBox::buttonColourId, EditorColours::black);
    setColour (juce::ComboBox::outlineColourId, EditorColours::transparent);
    setColour (juce::PopupMenu::backgroundColourId, EditorColours::black);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, EditorColours::black);
    setColour (juce::PopupMenu::textColourId, EditorColours::white);
    setColour (juce::PopupMenu::highlightedTextColourId, EditorColours::greenYellow);
}

juce::Font MultiAudioEditor::BandEditorLookAndFeel::getLabelFont (juce::Label&)
{
    return EditorResources::makeRobotoFont (15.0f, 0.04f, 1.1f);
}

juce::Font MultiAudioEditor::BandEditorLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return EditorLookAndFeel::makeComboBoxFont (box);
}

juce::Font MultiAudioEditor::BandEditorLookAndFeel::getPopupMenuFont()
{
    return EditorResources::makeRobotoFont (15.0f, 0.02f, 1.1f);
}

void MultiAudioEditor::BandEditorLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    EditorLookAndFeel::drawCentredButtonText (g, button, getTextButtonFont (button, button.getHeight()));
}
