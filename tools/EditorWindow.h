#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Opens a loaded plug-in's editor in a top-level window of its own at the screen's top left
// corner, as a DAW does, and reads back what the X server shows there. The plug-in draws into
// its own native window inside ours, so the pixels are read from the screen, not from JUCE's
// component tree. Needs an X display (the tests run under Xvfb). Message thread only.
class EditorWindow
{
public:
    // A scale other than 1 reaches the plug-in as a VST3 host's content scale factor does, so
    // the window is that much larger; positions given to click() are the window's.
    explicit EditorWindow (juce::AudioPluginInstance& plugin, float scale = 1.0f);
    ~EditorWindow();

    // False when the plug-in has no editor or no display is there to show it on.
    bool isOpen() const { return editor != nullptr; }
    juce::Rectangle<int> getScreenBounds() const;

    // Runs the message loop (the host's and, through it, the plug-in's) for the given time.
    static void pumpMessages (int milliseconds);

    // Presses and releases the left button at a point of the editor, through the X server.
    bool click (juce::Point<int> position);

    // The editor's pixels as the screen shows them; an empty image when they cannot be read.
    juce::Image capture() const;
    static bool savePng (const juce::Image& image, const juce::File& file);

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE (EditorWindow)
};
