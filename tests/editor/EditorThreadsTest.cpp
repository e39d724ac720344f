#include "HostAudioThread.h"
#include "PlotTestRig.h"

#include <chrono>

using guitest::PlotRig;

namespace
{
// The automation a host's audio thread applies before each block: the crossover count, a crossover
// frequency and the selected band.
void automateCrossovers (MultiAudioProcessor& processor, juce::Random& random)
{
    const auto automate = [&processor] (const juce::String& id, float normalisedValue)
    { processor.getValueTreeState().getParameter (id)->setValueNotifyingHost (normalisedValue); };
    automate ("numCrossovers", random.nextFloat());
    automate (frequencyCrossoverId (static_cast<size_t> (random.nextInt (5))), random.nextFloat());
    automate ("selectedBand", random.nextFloat());
}
} // namespace

// Meant for ThreadSanitizer: while the audio thread automates, the editor lays out its columns,
// strips and crossovers from the records, the pointer moves over the "+" strips, clicks add
// crossovers and the window paints. Afterwards the editor shows what the records say.
TEST (EditorThreads, HostAutomationOnTheAudioThreadWhileTheEditorIsOpen)
{
    PlotRig rig;
    {
        guitest::HostAudioThread audio (
            rig.processor, std::chrono::milliseconds (5),
            [&processor = rig.processor] (juce::Random& random) { automateCrossovers (processor, random); },
            std::chrono::seconds (3));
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
    // The audio thread's last changes reach the message thread's records at the processor's next
    // poll; the editor follows through the messages that sends.
    ASSERT_TRUE (guitest::waitFor ("the records to take over the last automation",
                                   [&rig] {
                                       return rig.processor.getNumCrossovers() ==
                                              static_cast<size_t> (std::min (5.0f, rig.plain ("numCrossovers")));
                                   }));
    guitest::runQueuedMessages();

    const auto count = rig.processor.getNumCrossovers();
    EXPECT_EQ (count, static_cast<size_t> (std::min (5.0f, rig.plain ("numCrossovers"))));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ (rig.crossover (k).isVisible(), static_cast<size_t> (k) < count) << "crossover " << k;
    for (int band = 0; band < 6; ++band)
        EXPECT_EQ (rig.band (band).isVisible(), static_cast<size_t> (band) <= count) << "band " << band;
}
