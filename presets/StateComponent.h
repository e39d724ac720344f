#pragma once

#include "StateLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>
#include <optional>

namespace state
{
class ABSnapshot;
class PresetStore;

// The presets bar: "A/B" and "Keep" for the comparison, the list of presets bound to the
// "preset" parameter, "Save preset" with its naming dialog, and "Delete preset". Every
// button click, every change of the list's selection and every closing of the dialog sends
// a change message. Message thread only, but for noting a state that a host restores on
// another thread; the snapshot, the store and the parameter tree outlive the bar.
class StateComponent : public juce::Component,
                       public juce::Button::Listener,
                       public juce::ComboBox::Listener,
                       public juce::ChangeBroadcaster,
                       private juce::ValueTree::Listener,
                       private juce::Timer
{
public:
    StateComponent (juce::AudioProcessorValueTreeState& parameterTree, ABSnapshot* snapshot, PresetStore* store);
    ~StateComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;

    // Refills the list from the store without announcing it; the selection follows the store's
    // current preset (none when that is no preset of the list).
    void refreshPresetList();
    // Save stays possible while the "preset" parameter can still address one more preset.
    void updateSaveButton();
    // Delete is possible for the user's presets only, never for the factory presets.
    void updateDeleteButton();
    // Opens the naming dialog without blocking; the save happens when it is accepted.
    void showSavePresetDialog();
    void deleteSelectedPreset();

    // The naming dialog while it is open, else null.
    juce::AlertWindow* getSavePresetDialog() const { return saveDialog.get(); }
    // The failure message shown over the list, empty when none is shown.
    juce::String getStatusMessage() const;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;
    ABSnapshot* abSnapshot;
    PresetStore* presetStore;

    juce::TextButton abButton{"A/B"};
    juce::TextButton keepButton{"Keep"};

public:
    // Public: the editor selects the store's current preset in it after reloading the file.
    juce::ComboBox presetBox;

private:
    juce::TextButton saveButton{"Save preset"};
    juce::TextButton deleteButton{"Delete preset"};
    juce::Label statusLabel;
    StateLookAndFeel look;
    std::unique_ptr<juce::ParameterAttachment> presetAttachment;
    std::unique_ptr<juce::AlertWindow> saveDialog;

    // A "preset" value that a restored state or an undo wrote into the state tree and the
    // parameter has yet to take over; NaN when none.
    std::atomic<float> restoredPresetValue;
    // True while the list follows the parameter, so the parameter is not written back.
    bool followingParameter = false;

    juce::RangedAudioParameter* getPresetParameter() const;
    int nearestItemIndex (float denormalisedValue) const;
    // The "preset" value of the item at this index: its position in the list, as a proportion.
    float parameterValueForItem (int index) const;
    // The "preset" value that names no preset: the smallest one that no item's position rounds
    // to, 1 for every list of up to 667 presets. A list of 1001 presets leaves no such value.
    std::optional<float> noPresetValue() const;
    // The item a "preset" value names, or -1 for none.
    int itemIndexForParameterValue (float denormalisedValue) const;
    void presetParameterChanged (float denormalisedValue);
    void writePresetParameter();
    void savePresetDialogClosed (int result);
    bool canWritePresetFile() const;
    void closeSavePresetDialog();
    void showStatus (const juce::String& message);
    void hideStatus();

    void noteStatePresetValue (const juce::ValueTree& parameterState);
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeRedirected (juce::ValueTree& tree) override;
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StateComponent)
};
} // namespace state
