/*
 * Keeps one set of parameter values aside: construction and keep() capture the live values, and
 * swapAB() exchanges the two sets.
 */
#include "ABSnapshot.h"
#include "ParameterSnapshot.h"

namespace state
{
ABSnapshot::ABSnapshot (MultiAudioProcessor& owner) : processor (&owner)
{
    captureParameters (*processor, snapshot);
}

void ABSnapshot::keep()
{
    captureParameters (*processor, snapshot);
}

void ABSnapshot::swapAB()
{
    juce::XmlElement current ("Temp");
    // Captured before applying, because applying overwrites the live values.
    captureParameters (*processor, current);
    applyParameters (snapshot, *processor);
    snapshot = std::move (current);
}
} // namespace state
