#include "GuiTestHelpers.h"
#include "HostAudioThread.h"

#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
void setFromHost (MultiAudioProcessor& processor, const juce::String& id, float plainValue)
{
    auto& parameter = *processor.getValueTreeState().getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plainValue));
}
} // namespace

// Opening and closing the editor a hundred times while audio runs, with the spectrum curves and
// so the analyser threads switched on and off each time, leaves nothing behind (the sanitizer
// build reports leaks and use after free) and no editor registered with the processor.
TEST (EditorLifetime, OpensAndClosesAHundredTimesWhileAudioRuns)
{
    MultiAudioProcessor processor;
    guitest::HostAudioThread audio (processor, std::chrono::microseconds (500));

    for (int round = 0; round < 100; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        ASSERT_EQ (processor.getActiveEditor(), editor.get());
        editor->setVisible (true);

        setFromHost (processor, round % 2 == 0 ? ParameterIds::inputPlot : ParameterIds::outputPlot, 1.0f);
        setFromHost (processor, "selectedBand", static_cast<float> (round % 7));
        setFromHost (processor, "numCrossovers", static_cast<float> (round % 6));
        guitest::runQueuedMessages();
        // A paint with a curve on asks the analysers for their paths.
        juce::ignoreUnused (editor->createComponentSnapshot (editor->getLocalBounds()));

        // As the host adapters close an editor.
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        EXPECT_EQ (processor.getActiveEditor(), nullptr);
        EXPECT_EQ (processor.getValueTreeState().getRawParameterValue (ParameterIds::inputPlot)->load(), 0.0f);
        EXPECT_EQ (processor.getValueTreeState().getRawParameterValue (ParameterIds::outputPlot)->load(), 0.0f);
        guitest::runQueuedMessages();
    }

    EXPECT_GT (audio.getBlocksProcessed(), 100);
}
