#include "MultiAudioEditor_PlotControls.h"

MultiAudioEditor::PlotControls::PlotControls (size_t index, MultiAudioProcessor& processorToUse)
    : bandIndex (index), processor (processorToUse)
{
    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::PlotControls::~PlotControls() = default;
