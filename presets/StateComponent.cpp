#include "StateComponent.h"

#include "ABSnapshot.h"
#include "PresetStore.h"
#include "editor/EditorColours.h"

#include <cmath>
#include <limits>

namespace state
{
namespace
{
const juce::String presetParameterId{"preset"};
// The names the parameter tree gives its entries in the state tree.
const juce::Identifier idProperty{"id"};
const juce::Identifier valueProperty{"value"};

// The bar's colours, by the look-and-feel colour they set.
struct LookColour
{
    int colourId;
    juce::uint32 argb;
};
constexpr LookColour barColours[] = {
    {juce::TextButton::buttonOnColourId, 0xff000000},  {juce::TextButton::buttonColourId, 0xff202020},
    {juce::TextButton::textColourOnId, 0xffffffff},    {juce::TextButton::textColourOffId, 0xffffffff},
    {juce::TextEditor::highlightColourId, 0xff555555}, {juce::TextEditor::backgroundColourId, 0xff000000},
    {juce::ComboBox::textColourId, 0xffa9b0b7},        {juce::ComboBox::backgroundColourId, 0xff000000},
    {juce::ComboBox::buttonColourId, 0xff000000},      {juce::ComboBox::outlineColourId, 0x00000000},
    {juce::PopupMenu::backgroundColourId, 0xff000000}, {juce::PopupMenu::textColourId, 0xffa9b0b7},
};

constexpr int saveDialogOk = 0;
constexpr int saveDialogCancel = 1;
// How long a failure message stays over the list.
constexpr int statusMilliseconds = 5000;

float noRestoredValue()
{
    return std::numeric_limits<float>::quiet_NaN();
}
} // namespace

StateComponent::StateComponent (juce::AudioProcessorValueTreeState& parameterTree, ABSnapshot* snapshot,
                                PresetStore* store)
    : valueTreeState (parameterTree), abSnapshot (snapshot), presetStore (store),
      restoredPresetValue (noRestoredValue())
{
    for (const auto& colour : barColours)
        look.setColour (colour.colourId, juce::Colour (colour.argb));
    setLookAndFeel (&look);

    for (auto* button : {&abButton, &keepButton})
    {
        addAndMakeVisible (*button);
        button->addListener (this);
    }

    addAndMakeVisible (presetBox);
    presetBox.setTextWhenNothingSelected ("Load preset...");
    refreshPresetList();

    // The list shows the preset the parameter names; nothing is applied while the bar is built.
    if (auto* parameter = getPresetParameter())
    {
        presetAttachment = std::make_unique<juce::ParameterAttachment> (
            *parameter, [this] (float value) { presetParameterChanged (value); }, valueTreeState.undoManager);
        const auto index = itemIndexForParameterValue (parameter->convertFrom0to1 (parameter->getValue()));
        if (index >= 0)
            presetBox.setSelectedItemIndex (index, juce::dontSendNotification);
    }
    presetStore->setCurrentPreset (presetBox.getSelectedId());
    presetBox.addListener (this);

    addAndMakeVisible (saveButton);
    saveButton.addListener (this);
    updateSaveButton();

    addAndMakeVisible (deleteButton);
    deleteButton.addListener (this);
    updateDeleteButton();

    // Over the list, letting clicks through to it.
    addChildComponent (statusLabel);
    statusLabel.setInterceptsMouseClicks (false, false);
    statusLabel.setJustificationType (juce::Justification::centred);
    statusLabel.setColour (juce::Label::backgroundColourId, EditorColours::black);
    statusLabel.setColour (juce::Label::textColourId, EditorColours::orange);

    valueTreeState.state.addListener (this);
}

StateComponent::~StateComponent()
{
    valueTreeState.state.removeListener (this);
    // The dialog borrows the bar's look and calls back into the bar: it goes first.
    closeSavePresetDialog();
    juce::PopupMenu::dismissAllActiveMenus();
    presetBox.setLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
}

void StateComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x00000000));
}

void StateComponent::resized()
{
    const auto twelfth = getWidth() / 12;
    auto area = getLocalBounds();
    const auto place = [&area] (juce::Component& control, int width)
    {
        auto slice = area.removeFromLeft (width);
        control.setBounds (slice.reduced (2));
    };
    place (abButton, 2 * twelfth);
    place (keepButton, 2 * twelfth);
    place (presetBox, 4 * twelfth);
    place (saveButton, 2 * twelfth);
    place (deleteButton, 2 * twelfth);
    statusLabel.setBounds (presetBox.getBounds());
}

void StateComponent::buttonClicked (juce::Button* button)
{
    hideStatus();

    if (button == &abButton)
        abSnapshot->swapAB();
    else if (button == &keepButton)
        abSnapshot->keep();
    else if (button == &saveButton)
    {
        // The change message follows when the dialog closes.
        showSavePresetDialog();
        return;
    }
    else if (button == &deleteButton)
        deleteSelectedPreset();

    sendChangeMessage();
}

void StateComponent::comboBoxChanged (juce::ComboBox*)
{
    hideStatus();
    sendChangeMessage();

    const auto id = presetBox.getSelectedId();
    presetStore->selectPreset (id);
    // An empty selection names no preset: writing it would select and apply the first one.
    if (id != 0 && !followingParameter)
        writePresetParameter();

    updateSaveButton();
    updateDeleteButton();
}

void StateComponent::refreshPresetList()
{
    presetBox.clear (juce::dontSendNotification);
    const auto names = presetStore->getPresetNames();
    for (int i = 0; i < names.size(); ++i)
        presetBox.addItem (names[i], i + 1);
}

void StateComponent::updateSaveButton()
{
    const auto* parameter = getPresetParameter();
    const auto range = parameter != nullptr ? parameter->getNormalisableRange() : juce::NormalisableRange<float>();
    saveButton.setEnabled (static_cast<float> (presetStore->getNumPresets()) <= std::max (range.start, range.end));
}

void StateComponent::updateDeleteButton()
{
    deleteButton.setEnabled (presetBox.getSelectedId() > PresetStore::getNumFactoryPresets());
}

void StateComponent::showSavePresetDialog() {}

void StateComponent::deleteSelectedPreset() {}

juce::String StateComponent::getStatusMessage() const
{
    return statusLabel.isVisible() ? statusLabel.getText() : juce::String();
}

juce::RangedAudioParameter* StateComponent::getPresetParameter() const
{
    return valueTreeState.getParameter (presetParameterId);
}

int StateComponent::itemIndexForParameterValue (float denormalisedValue) const
{
    const auto* parameter = getPresetParameter();
    const auto numItems = presetBox.getNumItems();
    if (parameter == nullptr || numItems == 0)
        return -1;
    return juce::roundToInt (parameter->convertTo0to1 (denormalisedValue) * static_cast<float> (numItems - 1));
}

void StateComponent::presetParameterChanged (float denormalisedValue)
{
    juce::ignoreUnused (denormalisedValue);
}

void StateComponent::writePresetParameter() {}

void StateComponent::savePresetDialogClosed (int result)
{
    juce::ignoreUnused (result, saveDialogOk, saveDialogCancel);
}

void StateComponent::closeSavePresetDialog() {}

void StateComponent::showStatus (const juce::String& message)
{
    statusLabel.setText (message, juce::dontSendNotification);
    statusLabel.setVisible (true);
    statusLabel.toFront (false);
    startTimer (statusMilliseconds);
}

void StateComponent::hideStatus()
{
    stopTimer();
    statusLabel.setVisible (false);
}

void StateComponent::timerCallback()
{
    hideStatus();
}

void StateComponent::noteStatePresetValue (const juce::ValueTree&) {}

void StateComponent::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) {}

void StateComponent::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) {}

void StateComponent::valueTreeRedirected (juce::ValueTree&) {}
} // namespace state
