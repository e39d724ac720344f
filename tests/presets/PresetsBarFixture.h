#pragma once

#include "ChangeCounter.h"
#include "PresetsTestSupport.h"
#include "editor/GuiTestHelpers.h"

#include "presets/PresetStore.h"
#include "presets/StateComponent.h"
#include "processor/MultiAudioProcessor.h"

inline constexpr int factoryPresetCount = 23;
// The places of parameters among the processor's parameters.
inline constexpr size_t outputPlotIndex = 2;
inline constexpr size_t inputPlotIndex = 3;
inline constexpr size_t presetIndex = 6;

inline std::vector<float> parameterValues (const juce::AudioProcessor& processor)
{
    std::vector<float> result;
    for (auto* each : processor.getParameters())
        result.push_back (each->getValue());
    return result;
}

// Continuous values come back from the state tree to within float rounding.
inline void expectValuesNear (const std::vector<float>& actual, const std::vector<float>& expected)
{
    ASSERT_EQ (actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR (actual[i], expected[i], 1.0e-6f) << "parameter " << i;
}

// Counts every parameter announcement of a processor.
class AnnouncementCounter : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++count; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    int count = 0;
};

// A presets bar 950 x 30 on a processor whose store keeps its file in a folder of the test's own.
class PresetsBar : public ::testing::Test
{
protected:
    ~PresetsBar() override
    {
        bar.reset();
        processor.removeListener (&announcements);
    }

    void makeBar()
    {
        bar =
            std::make_unique<state::StateComponent> (processor.getValueTreeState(), &processor.abSnapshot, store.get());
        bar->setBounds (0, 0, 950, 30);
        bar->addChangeListener (&changes);
    }

    juce::TextButton& button (const juce::String& text)
    {
        for (auto* child : bar->getChildren())
            if (auto* found = dynamic_cast<juce::TextButton*> (child);
                found != nullptr && found->getButtonText() == text)
                return *found;
        throw std::runtime_error ("no button " + text.toStdString());
    }

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }

    std::vector<float> values() const { return parameterValues (processor); }

    // Every parameter but "preset" away from its default, at a value it can hold, as turning
    // knobs would leave them.
    void turnEveryKnob (juce::Random random)
    {
        for (auto* each : processor.getValueTreeState().processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (each); ranged != &parameter ("preset"))
                ranged->setValueNotifyingHost (
                    ranged->convertTo0to1 (ranged->convertFrom0to1 (0.05f + 0.9f * random.nextFloat())));
    }

    // The values after applying preset `id` to parameters that held `before`: worked out on a
    // processor of its own through the store; "preset" and the two plots keep their values.
    static std::vector<float> valuesOfPreset (int id, const std::vector<float>& before)
    {
        TemporaryFolder elsewhere;
        MultiAudioProcessor reference;
        state::PresetStore referenceStore (reference, elsewhere.getChildFile ("presets.xml"));
        referenceStore.selectPreset (id);
        auto result = parameterValues (reference);
        for (const auto kept : {outputPlotIndex, inputPlotIndex, presetIndex})
            result[kept] = before[kept];
        return result;
    }

    // The "preset" value that names the item at `index` of a list of `numItems`.
    float presetValueFor (int index, int numItems)
    {
        return parameter ("preset").convertFrom0to1 (static_cast<float> (index) / static_cast<float> (numItems - 1));
    }

    void click (const juce::String& text)
    {
        button (text).triggerClick();
        guitest::pumpMessages();
    }

    // A button clicked in code shows its flash until it has been painted once and its timer
    // has run; a window on screen paints at once, a component off screen only when drawn.
    static void settleClickedButtons (juce::Component& shown)
    {
        shown.createComponentSnapshot (shown.getLocalBounds());
        guitest::pumpMessages (150);
    }

    void saveUserPresets (int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE (store->savePresetAs ("User " + juce::String (i + 1)));
    }

    TemporaryFolder folder;
    MultiAudioProcessor processor;
    std::unique_ptr<state::PresetStore> store =
        std::make_unique<state::PresetStore> (processor, folder.getChildFile ("presets.xml"));
    ChangeCounter changes;
    AnnouncementCounter announcements;
    std::unique_ptr<state::StateComponent> bar;
};
