#pragma once

#include <juce_events/juce_events.h>

// Counts the change messages a broadcaster delivers.
class ChangeCounter : public juce::ChangeListener
{
public:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
