#pragma once

#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor.h"
#include "processor/MultiAudioProcessor.h"

#include <memory>

namespace guitest
{
// A processor with its editor opened as a host would open it, shown so hit tests work.
class OpenEditor : public ::testing::Test
{
protected:
    void SetUp() override { open(); }
    void TearDown() override { close(); }

    void open()
    {
        editor.reset (dynamic_cast<MultiAudioEditor*> (processor.createEditor()));
        ASSERT_NE (editor, nullptr);
        editor->setVisible (true);
        runQueuedMessages();
    }

    void close()
    {
        editor.reset();
        runQueuedMessages();
    }

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }

    // A change as a host makes it: the plain value, announced to every listener.
    void setFromHost (const juce::String& id, float plainValue)
    {
        auto& target = parameter (id);
        target.setValueNotifyingHost (target.convertTo0to1 (plainValue));
        runQueuedMessages();
    }

    // A click as the user makes it; the button hears it through the message loop.
    static void click (juce::Button& button)
    {
        button.triggerClick();
        runQueuedMessages();
    }

    float plain (const juce::String& id) { return processor.getValueTreeState().getRawParameterValue (id)->load(); }

    MultiAudioProcessor processor;
    std::unique_ptr<MultiAudioEditor> editor;
};

// The component's bounds in the coordinates of the given ancestor.
inline juce::Rectangle<int> boundsIn (const juce::Component& ancestor, const juce::Component& component)
{
    return ancestor.getLocalArea (&component, component.getLocalBounds());
}
} // namespace guitest
