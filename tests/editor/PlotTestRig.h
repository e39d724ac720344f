#pragma once

// A fresh processor with its editor in a window of its own, and a mouse driven through the
// window's peer, so clicks take the same road as a user's: hit tests, enter and exit, the
// component under the pointer, and the handlers' messages.

#include "DesktopWindow.h"
#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor.h"
#include "editor/MultiAudioEditor_BandDisplay.h"
#include "editor/MultiAudioEditor_CrossoverEditor.h"
#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <memory>

namespace guitest
{
class PlotRig
{
public:
    static constexpr int plotTop = 30;

    PlotRig()
    {
        editor = std::make_unique<MultiAudioEditor> (processor);
        // Away from the display's pointer, which these tests never move: the events below are the
        // only ones the window receives, even with other tests' windows beside it.
        window = std::make_unique<DesktopWindow> (*editor, juce::Point<int> (0, 540));
        runQueuedMessages();
        // JUCE 7 creates a pen's source on its first event and drops that event: create it now.
        if (auto* peer = editor->getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::pen, {}, {}, juce::MouseInputSource::defaultPressure,
                                    juce::MouseInputSource::defaultOrientation, eventTime);
    }

    ~PlotRig()
    {
        window.reset();
        editor.reset();
    }

    MultiAudioEditor::CrossoverEditor& crossover (int index) { return *editor->crossoverEditors[index]; }
    MultiAudioEditor::BandDisplay& band (int index) { return *editor->bandDisplays[index]; }
    MultiAudioEditor::ResponseDisplay& spectrum() { return *editor->responseDisplay; }

    // The component a click at this point of the plot reaches.
    juce::Component* at (int x, int plotY) { return editor->getComponentAt (x, plotTop + plotY); }
    juce::Component* at (juce::Point<int> plotPoint) { return at (plotPoint.x, plotPoint.y); }

    // A component's bounds in plot coordinates.
    juce::Rectangle<int> plotBounds (const juce::Component& component) const
    {
        return editor->getLocalArea (&component, component.getLocalBounds()).translated (0, -plotTop);
    }

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }
    float plain (const juce::String& id) { return processor.getValueTreeState().getRawParameterValue (id)->load(); }

    // A change as a host makes it, then the messages it posted are delivered.
    void setFromHost (const juce::String& id, float plainValue)
    {
        auto& target = parameter (id);
        target.setValueNotifyingHost (target.convertTo0to1 (plainValue));
        runQueuedMessages();
    }

    // Mouse events at points of the plot, delivered through the window as the display delivers them.
    void moveTo (int x, int plotY, juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::mouse)
    {
        send (type, x, plotY, {});
    }
    void press (int x, int plotY, juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::mouse)
    {
        send (type, x, plotY, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
    }
    void release (int x, int plotY, juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::mouse)
    {
        send (type, x, plotY, {});
    }
    void click (int x, int plotY)
    {
        moveTo (x, plotY);
        press (x, plotY);
        release (x, plotY);
    }
    void drag (juce::Point<int> from, juce::Point<int> to)
    {
        moveTo (from.x, from.y);
        press (from.x, from.y);
        send (juce::MouseInputSource::mouse, to.x, to.y, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        release (to.x, to.y);
    }

    MultiAudioProcessor processor;
    std::unique_ptr<MultiAudioEditor> editor;
    std::unique_ptr<DesktopWindow> window;

private:
    void send (juce::MouseInputSource::InputSourceType type, int x, int plotY, juce::ModifierKeys modifiers)
    {
        auto* peer = editor->getPeer();
        ASSERT_NE (peer, nullptr);
        const juce::Point<int> position (x, plotTop + plotY);
        // Every event a little later than the last, so none is taken for a double click.
        eventTime += 400;
        peer->handleMouseEvent (type, position.toFloat(), modifiers, juce::MouseInputSource::defaultPressure,
                                juce::MouseInputSource::defaultOrientation, eventTime);
    }

    juce::int64 eventTime = juce::Time::currentTimeMillis();
};
} // namespace guitest
