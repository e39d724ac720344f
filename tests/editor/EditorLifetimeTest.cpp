#include "GuiTestHelpers.h"

#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <atomic>
#include <thread>

namespace
{
// A host's audio thread: noise through the processor, block after block, under the callback
// lock the host adapters hold, until stopped.
class AudioThread
{
public:
    explicit AudioThread (MultiAudioProcessor& processorToRun) : processor (processorToRun)
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
        processor.releaseResources();
    }

    int getBlocksProcessed() const { return blocksProcessed; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (7);
        while (running)
        {
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, random.nextFloat() * 0.5f - 0.25f);
            {
                const juce::ScopedLock lock (processor.getCallbackLock());
                processor.processBlock (buffer, midi);
            }
            ++blocksProcessed;
            std::this_thread::sleep_for (std::chrono::microseconds (500));
        }
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;
    MultiAudioProcessor& processor;
    std::atomic<bool> running{true};
    std::atomic<int> blocksProcessed{0};
    std::thread thread;
};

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
    AudioThread audio (processor);

    for (int round = 0; round < 100; ++round)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        ASSERT_EQ (processor.getActiveEditor(), editor.get());
        editor->setVisible (true);

        setFromHost (processor, round % 2 == 0 ? ParameterIds::inputPlot : ParameterIds::outputPlot, 1.0f);
        setFromHost (processor, "selectedBand", static_cast<float> (round % 7));
        setFromHost (processor, "numCrossovers", static_cast<float> (round % 6));
        guitest::pumpMessages (5);
        // A paint with a curve on asks the analysers for their paths.
        juce::ignoreUnused (editor->createComponentSnapshot (editor->getLocalBounds()));

        // As the host adapters close an editor.
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        EXPECT_EQ (processor.getActiveEditor(), nullptr);
        EXPECT_EQ (processor.getValueTreeState().getRawParameterValue (ParameterIds::inputPlot)->load(), 0.0f);
        EXPECT_EQ (processor.getValueTreeState().getRawParameterValue (ParameterIds::outputPlot)->load(), 0.0f);
        guitest::pumpMessages (2);
    }

    EXPECT_GT (audio.getBlocksProcessed(), 100);
}
