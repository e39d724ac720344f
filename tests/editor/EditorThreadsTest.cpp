#include "PlotTestRig.h"

#include <atomic>
#include <thread>

using guitest::PlotRig;

namespace
{
// A host's audio thread that automates while it plays, for a while and in real time: the VST3
// adapter applies each block's automation on the audio thread just before processing it, here
// the crossover count, a crossover frequency and the selected band.
class AutomatingAudioThread
{
public:
    AutomatingAudioThread (MultiAudioProcessor& processorToRun, int millisecondsToRun)
        : processor (processorToRun),
          end (juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (millisecondsToRun))
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~AutomatingAudioThread()
    {
        thread.join();
        processor.releaseResources();
    }

    bool hasFinished() const { return finished; }
    int getBlocksProcessed() const { return blocksProcessed; }

private:
    void automate (const juce::String& id, float normalisedValue)
    {
        processor.getValueTreeState().getParameter (id)->setValueNotifyingHost (normalisedValue);
    }

    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (23);
        while (juce::Time::getMillisecondCounter() < end)
        {
            automate ("numCrossovers", random.nextFloat());
            automate (frequencyCrossoverId (static_cast<size_t> (random.nextInt (5))), random.nextFloat());
            automate ("selectedBand", random.nextFloat());

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, random.nextFloat() * 0.5f - 0.25f);
            {
                const juce::ScopedLock lock (processor.getCallbackLock());
                processor.processBlock (buffer, midi);
            }
            ++blocksProcessed;
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
        finished = true;
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;
    MultiAudioProcessor& processor;
    const juce::uint32 end;
    std::atomic<bool> finished{false};
    std::atomic<int> blocksProcessed{0};
    std::thread thread;
};
} // namespace

// Meant for ThreadSanitizer: while the audio thread automates, the editor lays out its columns,
// strips and crossovers from the records, the pointer moves over the "+" strips, clicks add
// crossovers and the window paints. Afterwards the editor shows what the records say.
TEST (EditorThreads, HostAutomationOnTheAudioThreadWhileTheEditorIsOpen)
{
    PlotRig rig;
    {
        AutomatingAudioThread audio (rig.processor, 3000);
        for (int round = 0; !audio.hasFinished(); ++round)
        {
            const auto x = 60 + (round * 97) % 830;
            if (round % 5 == 4)
                rig.click (x, 15);
            else
                rig.moveTo (x, 15);
            guitest::pumpMessages (5);
            if (round % 10 == 0)
                juce::ignoreUnused (rig.editor->createComponentSnapshot (rig.editor->getLocalBounds()));
        }
        EXPECT_GT (audio.getBlocksProcessed(), 100);
    }
    guitest::pumpMessages (200);

    const auto count = rig.processor.getNumCrossovers();
    EXPECT_EQ (count, static_cast<size_t> (std::min (5.0f, rig.plain ("numCrossovers"))));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ (rig.crossover (k).isVisible(), static_cast<size_t> (k) < count) << "crossover " << k;
    for (int band = 0; band < 6; ++band)
        EXPECT_EQ (rig.band (band).isVisible(), static_cast<size_t> (band) <= count) << "band " << band;
}
