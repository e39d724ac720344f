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

const juce::String nameEditorId{"presetEditorID"};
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
        presetBox.setSelectedItemIndex (itemIndexForParameterValue (parameter->convertFrom0to1 (parameter->getValue())),
                                        juce::dontSendNotification);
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

    presetStore->selectPreset (presetBox.getSelectedId());
    if (!followingParameter)
        writePresetParameter();

    updateSaveButton();
    updateDeleteButton();
}

void StateComponent::refreshPresetList()
{
    // An announced empty selection would reach the store after the caller had selected the
    // entry it means, so the list is refilled silently.
    presetBox.clear (juce::dontSendNotification);
    const auto names = presetStore->getPresetNames();
    for (int i = 0; i < names.size(); ++i)
        presetBox.addItem (names[i], i + 1);
    presetBox.setSelectedId (presetStore->getCurrentPreset(), juce::dontSendNotification);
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

void StateComponent::showSavePresetDialog()
{
    if (saveDialog != nullptr)
    {
        saveDialog->toFront (true);
        return;
    }

    saveDialog = std::make_unique<juce::AlertWindow> ("Save preset...", juce::String(),
                                                      juce::MessageBoxIconType::NoIcon, nullptr);
    saveDialog->setLookAndFeel (&look);
    saveDialog->setColour (juce::AlertWindow::backgroundColourId, EditorColours::black);
    saveDialog->addTextEditor (nameEditorId, "Enter preset name", juce::String(), false);
    saveDialog->addButton ("OK", saveDialogOk, juce::KeyPress (juce::KeyPress::returnKey));
    saveDialog->addButton ("Cancel", saveDialogCancel, juce::KeyPress (juce::KeyPress::escapeKey));

    // JUCE 7 builds without modal loops, and a host may close the editor while the dialog
    // waits: the result arrives in a callback, which does nothing once the bar is gone.
    juce::Component::SafePointer<StateComponent> bar (this);
    saveDialog->enterModalState (true,
                                 juce::ModalCallbackFunction::create (
                                     [bar] (int result)
                                     {
                                         if (bar != nullptr)
                                             bar->savePresetDialogClosed (result);
                                     }),
                                 false);
}

void StateComponent::savePresetDialogClosed (int result)
{
    if (result == saveDialogOk && saveDialog != nullptr)
    {
        const auto* nameEditor = saveDialog->getTextEditor (nameEditorId);
        const auto name = nameEditor != nullptr ? nameEditor->getText() : juce::String();

        // A failed save may still have read a list that another instance changed: "preset" then
        // follows the selection into the list as it now stands.
        const auto saved = presetStore->savePresetAs (name);
        refreshPresetList();
        writePresetParameter();
        updateSaveButton();
        updateDeleteButton();
        if (!saved)
            showStatus ("Preset not saved: cannot write the presets file");
    }

    closeSavePresetDialog();
    sendChangeMessage();
}

void StateComponent::closeSavePresetDialog()
{
    if (saveDialog == nullptr)
        return;

    saveDialog->exitModalState (saveDialogCancel);
    saveDialog->setLookAndFeel (nullptr);
    saveDialog.reset();
}

void StateComponent::deleteSelectedPreset()
{
    // A deletion cannot be taken back through the store, so an unwritable file is found first.
    if (!canWritePresetFile())
    {
        showStatus ("Preset not deleted: cannot write the presets file");
        return;
    }

    const auto deleted = presetStore->deleteCurrentPreset();
    if (!deleted)
        presetStore->loadPresetFile();

    // The selection stays empty, so every parameter keeps its value; "preset" says so too, or a
    // reopened bar or a reloaded project would show the entry now at the deleted one's position.
    presetStore->setCurrentPreset (0);
    refreshPresetList();
    writePresetParameter();
    updateSaveButton();
    updateDeleteButton();
    if (!deleted)
        showStatus ("Preset not deleted: cannot write the presets file");
}

bool StateComponent::canWritePresetFile() const
{
    const auto& file = presetStore->getPresetFile();
    return presetStore->createPresetFile() && !file.isDirectory() && file.hasWriteAccess();
}

juce::String StateComponent::getStatusMessage() const
{
    return statusLabel.isVisible() ? statusLabel.getText() : juce::String();
}

juce::RangedAudioParameter* StateComponent::getPresetParameter() const
{
    return valueTreeState.getParameter (presetParameterId);
}

int StateComponent::nearestItemIndex (float denormalisedValue) const
{
    const auto* parameter = getPresetParameter();
    const auto numItems = presetBox.getNumItems();
    if (parameter == nullptr || numItems == 0)
        return -1;
    const auto proportion = juce::jlimit (0.0f, 1.0f, parameter->convertTo0to1 (denormalisedValue));
    return juce::roundToInt (proportion * static_cast<float> (numItems - 1));
}

float StateComponent::parameterValueForItem (int index) const
{
    const auto* parameter = getPresetParameter();
    const auto numItems = presetBox.getNumItems();
    const auto proportion = numItems > 1 ? static_cast<float> (index) / static_cast<float> (numItems - 1) : 0.0f;
    return parameter->convertFrom0to1 (proportion);
}

std::optional<float> StateComponent::noPresetValue() const
{
    const auto* parameter = getPresetParameter();
    if (parameter == nullptr || presetBox.getNumItems() == 0)
        return {};

    const auto& range = parameter->getNormalisableRange();
    const auto step = range.interval > 0.0f ? range.interval : 1.0f;
    for (auto value = range.start; value <= range.end; value += step)
        if (parameterValueForItem (nearestItemIndex (value)) != value)
            return value;
    return {};
}

int StateComponent::itemIndexForParameterValue (float denormalisedValue) const
{
    if (const auto none = noPresetValue(); none.has_value() && *none == denormalisedValue)
        return -1;
    return nearestItemIndex (denormalisedValue);
}

void StateComponent::presetParameterChanged (float denormalisedValue)
{
    const auto restored = restoredPresetValue.exchange (noRestoredValue());
    const auto index = itemIndexForParameterValue (denormalisedValue);
    if (index == presetBox.getSelectedItemIndex())
        return;

    const juce::ScopedValueSetter<bool> following (followingParameter, true);
    if (index < 0 || (!std::isnan (restored) && itemIndexForParameterValue (restored) == index))
    {
        // A restored state or an undo brings its own parameter values: applying the preset
        // on top of them would overwrite what was just restored. A value that names no
        // preset clears the selection and applies nothing.
        presetBox.setSelectedItemIndex (index, juce::dontSendNotification);
        sendChangeMessage();
        presetStore->setCurrentPreset (presetBox.getSelectedId());
        updateSaveButton();
        updateDeleteButton();
        return;
    }

    // Host automation: the preset it names is applied.
    presetBox.setSelectedItemIndex (index, juce::sendNotificationSync);
}

void StateComponent::writePresetParameter()
{
    if (presetAttachment == nullptr || getPresetParameter() == nullptr)
        return;

    // The parameter holds the selection's position in the list, as a proportion.
    const auto index = presetBox.getSelectedItemIndex();
    if (index >= 0)
        presetAttachment->setValueAsCompleteGesture (parameterValueForItem (index));
    else if (const auto none = noPresetValue())
        presetAttachment->setValueAsCompleteGesture (*none);
}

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

// JUCE calls a tree's listeners from the last added to the first, so the bar hears of a
// restored or undone "preset" value before the parameter tree hands it to the parameter.
// The parameter tree also copies the parameter's own value into the state from time to
// time; only a value the parameter does not hold yet is a restore.
void StateComponent::noteStatePresetValue (const juce::ValueTree& parameterState)
{
    const auto* parameter = getPresetParameter();
    if (parameter == nullptr || !parameterState.hasProperty (valueProperty))
        return;

    const auto value = static_cast<float> (parameterState.getProperty (valueProperty));
    if (value != parameter->convertFrom0to1 (parameter->getValue()))
        restoredPresetValue = value;
}

void StateComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (property == valueProperty && tree.getParent() == valueTreeState.state &&
        tree.getProperty (idProperty).toString() == presetParameterId)
        noteStatePresetValue (tree);
}

void StateComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent == valueTreeState.state && child.getProperty (idProperty).toString() == presetParameterId)
        noteStatePresetValue (child);
}

void StateComponent::valueTreeRedirected (juce::ValueTree& tree)
{
    noteStatePresetValue (tree.getChildWithProperty (idProperty, presetParameterId));
}
} // namespace state
