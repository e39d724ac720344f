#pragma once

#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace juce
{
// JUCE's own message pump (declared only inside juce_events); the tests build without
// modal loops, so runDispatchLoopUntil is not there.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace testing_helpers
{
// Runs the message thread's work for a while: long enough for the processor's polling
// timer to fire several times.
inline void dispatchPendingMessages()
{
    const auto end = juce::Time::getMillisecondCounter() + 300;
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (5);
}

inline juce::RangedAudioParameter& parameter (MultiAudioProcessor& processor, const juce::String& id)
{
    return *processor.getValueTreeState().getParameter (id);
}

inline void setPlain (MultiAudioProcessor& processor, const juce::String& id, float value)
{
    auto& target = parameter (processor, id);
    target.setValueNotifyingHost (target.convertTo0to1 (value));
}

// The value as the parameter tree hands it to the processor.
inline float plain (MultiAudioProcessor& processor, const juce::String& id)
{
    return processor.getValueTreeState().getRawParameterValue (id)->load();
}
} // namespace testing_helpers
