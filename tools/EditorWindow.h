#pragma once

#include "MessageLoop.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

// Opens a loaded plug-in's editor in a top-level window of its own at the screen's top left
// corner, as a DAW does, drives it through the X server and reads back what the X server shows
// there. The plug-in draws into its own native window inside ours, through its own copy of JUCE,
// so all this host can learn of the editor is what the X server knows: which window lies where,
// where the pointer is, which button or key is down, where the keyboard focus is, and the pixels.
// Needs an X display (the tests run under Xvfb). Message thread only.
class EditorWindow
{
public:
    // Opens the editor and waits until the plug-in's window covers it on the screen. A scale other
    // than 1 reaches the plug-in as a VST3 host's content scale factor does, so the window is that
    // much larger; positions given to click() and the rest are the window's.
    explicit EditorWindow (juce::AudioPluginInstance& plugin, float scale = 1.0f);
    ~EditorWindow();

    // False when the plug-in has no editor, no display is there to show it on, or the plug-in's
    // window did not appear in time.
    bool isOpen() const { return editor != nullptr && shown; }
    juce::Rectangle<int> getScreenBounds() const;

    // Runs the message loop (the host's and, through it, the plug-in's) for the given time: for
    // measuring what an open editor costs or holding a button down, never for waiting for a change.
    static void pumpMessages (int milliseconds);

    // Input through the X server at points given in the editor's coordinates; a point may lie
    // outside the editor, over a menu the plug-in opened. Each event goes out once the one before
    // has arrived: the X server shows it applied (the pointer stands at the point, the button or key
    // is down or up), and the message loop has dispatched everything that was ready, the plug-in's X
    // events among them. A failure says which event did not arrive in time.
    //
    // A click first waits for the plug-in's window to lie at the point, then moves, presses and
    // releases there.
    juce::Result click (juce::Point<int> position);
    juce::Result moveTo (juce::Point<int> position);
    juce::Result pressButton();
    juce::Result releaseButton();
    // Presses and releases the key with this X name (such as "Return"), which the window holding
    // the keyboard focus receives.
    juce::Result typeKey (const juce::String& keyName);

    // Whether the screen shows the plug-in's editor window at a point (in the editor's coordinates).
    bool showsEditorAt (juce::Point<int> position) const;
    // Whether it shows a window other than this one there: a menu or a dialog the plug-in opened.
    bool showsOtherWindowAt (juce::Point<int> position) const;
    // Whether a window other than this one (a dialog the plug-in opened) has the keyboard focus.
    bool otherWindowHasFocus() const;

    // The editor's pixels as the screen shows them; an empty image when they cannot be read.
    juce::Image capture() const;
    // Captures the editor's pixels until `shows` holds of them and they have stopped changing: the
    // same over `stillMilliseconds` of the message loop running, so a change the plug-in paints in
    // several pieces is seen whole. False when that does not happen in time; the image then holds
    // the last capture, for a person to see what the screen showed instead.
    bool captureWhen (const std::function<bool (const juce::Image&)>& shows, juce::Image& image,
                      int stillMilliseconds = 100) const;
    // Whether a picture of the editor shows it drawn: before that the screen shows one colour there.
    static bool isDrawn (const juce::Image& image);
    static bool savePng (const juce::Image& image, const juce::File& file);

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    bool shown = false;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};
