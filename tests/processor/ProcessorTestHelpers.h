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
inline void dispatchPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
        ;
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
