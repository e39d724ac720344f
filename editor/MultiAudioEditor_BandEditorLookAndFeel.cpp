/*
 * Delegates every font and colour choice to the shared EditorLookAndFeel and EditorResources
 * helpers, so the band and output panels match the rest of the editor.
 */
#include "MultiAudioEditor_BandEditorLookAndFeel.h"

#include "editor/EditorLookAndFeel.h"
#include "editor/EditorResources.h"

MultiAudioEditor::BandEditorLookAndFeel::BandEditorLookAndFeel()
{
    EditorLookAndFeel::setComboBoxAndMenuColours (*this);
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
    // Both state flags are ignored, so the text is drawn the same whether the button is hovered,
    // pressed or idle.
    EditorLookAndFeel::drawCentredButtonText (g, button, getTextButtonFont (button, button.getHeight()));
}
