#pragma once

#include "HeadlessHost.h"

#include <ostream>

// What an open editor costs while audio plays: the plug-in's editor in a real window, noise
// through the plug-in in real time on a player thread of its own, and the CPU time of every
// thread of this process and of the X server, first with the spectrum curves off and then with
// "input_plot" and "output_plot" on. Linux only: the times come from /proc. Message thread only.
struct EditorLoad
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    double secondsPerPhase = 8.0;
    // The X server's process; 0 looks it up from the DISPLAY variable.
    int xServerPid = 0;
    // Where to save what the window shows at the end, curves on; nothing when empty.
    juce::File screenshot;
    // The editor's content scale, as a VST3 host sets it for a display of that scale.
    float scale = 1.0f;

    // Prints the table; false (with the reason) when the editor could not be opened.
    bool run (HeadlessHost& host, std::ostream& out, juce::String& error) const;

    // The process of the X server behind a display name such as ":99" or ":99.0", or 0.
    static int findXServer (const juce::String& displayName);
};
