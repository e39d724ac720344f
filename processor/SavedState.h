#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Reading and shaping the state a host hands back. JUCE's ValueTree reader trusts the
// counts stored in the data, so a damaged block can make it loop for a minute or
// allocate gigabytes; the block is walked here first with every count checked against
// the bytes that are left.
namespace SavedState
{
// True when the bytes hold one complete tree in JUCE's value-tree stream format, as
// its writer produces it (bytes after the tree are ignored, as JUCE's reader does).
bool isWellFormedValueTree (const void* data, size_t sizeInBytes);

// The tree the parameter tree should take: one "PARAM" child per parameter in the
// order of the identifiers, each with its saved value or, when that is missing or not
// a finite number, its default; then every child that names no parameter, as it was.
juce::ValueTree normaliseForParameters (const juce::ValueTree& incoming, const juce::AudioProcessor& processor);

// The tree to save: a flushed copy of the parameter tree's state. JUCE 7 writes a value
// into a parameter's child only once that parameter has changed after the state tree was
// replaced, so the children of untouched parameters get their current value here.
juce::ValueTree copyForSaving (juce::AudioProcessorValueTreeState& parameters);
} // namespace SavedState
