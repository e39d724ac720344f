#include "MultiAudioEditor_AddCrossover.h"

MultiAudioEditor::AddCrossover::AddCrossover (MultiAudioProcessor* processorToUse)
    : processor (processorToUse), plusButton ("+")
{
    addAndMakeVisible (plusButton);
    plusButton.setInterceptsMouseClicks (false, false);
}

MultiAudioEditor::AddCrossover::~AddCrossover() = default;
