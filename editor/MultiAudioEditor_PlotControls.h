#pragma once

#include "MultiAudioEditor.h"

// The solo, bypass and power buttons of one band column. Placeholder.
class MultiAudioEditor::PlotControls : public juce::Component
{
public:
    PlotControls (size_t index, MultiAudioProcessor& processorToUse);
    ~PlotControls() override;

    const size_t bandIndex;
    MultiAudioProcessor& processor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlotControls)
};
