/*
 * Checks the plug-in wrapper the way a host drives it: its fixed metadata, which bus layouts it
 * accepts, its band and crossover records and their out-of-range answers, how the crossover-count
 * parameter is read at prepareToPlay, bypass, the output gain ramp, denormal flushing, and saving
 * and restoring state. Parameters are set through the value-tree state in plain units. Every test
 * that processes audio calls prepareToPlay first and then sends audio in 480-sample blocks, like a
 * host callback. Each test builds its own processor, so no state carries over between cases.
 */
#include "processor/MultiAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr double sampleRate = 48000.0;
// 480 samples is 10 ms at 48 kHz, so 4800 samples run as exactly ten blocks.
constexpr int blockSize = 480;

// Takes the value in the parameter's own units, for example dB or Hz, and converts it to the
// normalised 0 to 1 range that setValueNotifyingHost expects. The id must exist, because the
// pointer is used without a check.
void setParameter (MultiAudioProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.getValueTreeState().getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// The second channel is shifted by 7 samples, so the two channels differ and a mix-up between them
// would show in the results.
juce::AudioBuffer<float> makeSine (int numSamples, float amplitude = 0.25f)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i,
                              amplitude * static_cast<float> (std::sin (2.0 * juce::MathConstants<double>::pi * 441.0 *
                                                                        (i + channel * 7) / sampleRate)));
    return buffer;
}

// Runs the buffer through in blocks of blockSize samples.
void processInBlocks (MultiAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        const auto length = juce::jmin (blockSize, buffer.getNumSamples() - start);
        // This block points into the caller's buffer at offset start and copies no samples, so
        // processing works in place. When the length is not a multiple of blockSize, the last
        // block is shorter.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        processor.processBlock (block, midi);
    }
}
} // namespace

TEST (MultiAudioProcessor, FixedAnswers)
{
    MultiAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "QELB-MULTI");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    // Program 3 does not exist, so the next check expects the current program to stay 0.
    processor.setCurrentProgram (3);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Default");
    EXPECT_EQ (processor.getProgramName (1), "");
    EXPECT_EQ (processor.getProgramName (-1), "");
    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);
    EXPECT_EQ (processor.getNumCrossovers(), 5u);
}

TEST (MultiAudioProcessor, OnlyMonoAndStereoWithEqualSidesAreSupported)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        Set input, output;
        bool supported;
    };
    // Only mono to mono and stereo to stereo are accepted. Mismatched sides, surround layouts and
    // disabled buses are rejected.
    const Case cases[] = {
        {Set::mono(), Set::mono(), true},
        {Set::stereo(), Set::stereo(), true},
        {Set::stereo(), Set::mono(), false},
        {Set::mono(), Set::stereo(), false},
        {Set::create5point1(), Set::create5point1(), false},
        {Set::quadraphonic(), Set::quadraphonic(), false},
        {Set::disabled(), Set::disabled(), false},
    };
    MultiAudioProcessor processor;
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported)
            << c.input.getDescription() << " -> " << c.output.getDescription();
    }
}

TEST (MultiAudioProcessor, RecordAccessorsAndTheirBounds)
{
    MultiAudioProcessor processor;
    EXPECT_EQ (processor.getNumBands(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        const auto* band = processor.getBandSettings (i);
        ASSERT_NE (band, nullptr);
        EXPECT_EQ (band->name, "Band " + juce::String (i));
        EXPECT_TRUE (band->enabled);
    }
    const float frequencies[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
    for (size_t j = 0; j < 5; ++j)
    {
        const auto* crossover = processor.getCrossoverSettings (j);
        ASSERT_NE (crossover, nullptr);
        EXPECT_EQ (crossover->frequency, frequencies[j]);
        EXPECT_EQ (processor.getCrossoverColour (j), juce::Colour (0xffffffff));
    }
    // The band index runs one past the six bands. The crossover checks use index - 1, which gives
    // 5, 6 and max - 1, all just past the five crossovers. An unknown crossover index gets the
    // fallback colour 0xffc0c0c0 instead of white.
    const size_t outOfRange[] = {6, 7, std::numeric_limits<size_t>::max()};
    for (auto index : outOfRange)
    {
        EXPECT_EQ (processor.getBandSettings (index), nullptr) << index;
        EXPECT_EQ (processor.getCrossoverSettings (index - 1), nullptr) << index - 1;
        EXPECT_EQ (processor.getCrossoverColour (index - 1), juce::Colour (0xffc0c0c0)) << index - 1;
    }
}

TEST (MultiAudioProcessor, PrepareTruncatesTheCrossoverCountAndBoundsIt)
{
    struct Case
    {
        float value;
        size_t count;
    };
    // The count is truncated, not rounded: 2.7 gives 2 and 4.99 gives 4. Anything above 5 gives 5.
    const Case cases[] = {{2.7f, 2}, {0.0f, 0}, {5.0f, 5}, {4.99f, 4}, {6.0f, 5}};
    for (const auto& c : cases)
    {
        MultiAudioProcessor processor;
        // The parameter is changed before prepareToPlay, so the assertion shows that prepareToPlay
        // reads the count from the parameter.
        setParameter (processor, "numCrossovers", c.value);
        processor.prepareToPlay (sampleRate, blockSize);
        EXPECT_EQ (processor.getNumCrossovers(), c.count) << c.value;
    }
}

TEST (MultiAudioProcessor, HostNaNLeavesTheCrossoverCountInRange)
{
    MultiAudioProcessor processor;
    // Writes NaN straight in the normalised range, bypassing setParameter's conversion, as a
    // faulty host could. Only the upper bound is asserted.
    processor.getValueTreeState()
        .getParameter ("numCrossovers")
        ->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    processor.prepareToPlay (sampleRate, blockSize);
    EXPECT_LE (processor.getNumCrossovers(), 5u);
}

TEST (MultiAudioProcessor, BypassPassesEverySampleUnchanged)
{
    MultiAudioProcessor processor;
    // An output gain of -24 dB would change every sample if it were applied, so unchanged output
    // shows that bypass skips the gain stage too.
    setParameter (processor, "output", -24.0f);
    setParameter (processor, "bypass", 1.0f);
    processor.prepareToPlay (sampleRate, blockSize);

    auto buffer = makeSine (4800);
    buffer.setSample (0, 100, 1.0e-40f); // a denormal is left alone too
    buffer.setSample (1, 200, std::numeric_limits<float>::quiet_NaN());
    const auto input = buffer;
    processInBlocks (processor, buffer);
    // The comparison is on raw bits, because EXPECT_EQ on floats would fail for the NaN even when
    // it passed through untouched.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (std::memcmp (buffer.getReadPointer (channel), input.getReadPointer (channel),
                                sizeof (float) * static_cast<size_t> (buffer.getNumSamples())),
                   0);
}

// The output stage follows whatever the bands do, so it is measured against an instance left at 0 dB.
TEST (MultiAudioProcessor, OutputGainRampsLinearlyOverFiftyMilliseconds)
{
    MultiAudioProcessor reference, attenuated;
    reference.prepareToPlay (sampleRate, blockSize);
    attenuated.prepareToPlay (sampleRate, blockSize);
    // The gain is lowered after prepareToPlay, so the ramp starts from unity. Example: at i = 1199
    // the expected gain is 1 + (0.501 - 1) * 1200 / 2400, about 0.75.
    setParameter (attenuated, "output", -6.0f);

    auto referenceBuffer = makeSine (9600);
    auto attenuatedBuffer = makeSine (9600);
    processInBlocks (reference, referenceBuffer);
    processInBlocks (attenuated, attenuatedBuffer);

    const double target = std::pow (10.0, -6.0 / 20.0);
    // 48000 * 0.05 = 2400 samples. The ramp's first step is already taken at sample 0, which is
    // why the formula uses i + 1.
    const int rampSamples = static_cast<int> (sampleRate * 0.05);
    for (int i = 0; i < referenceBuffer.getNumSamples(); ++i)
    {
        const double referenceSample = referenceBuffer.getSample (0, i);
        // Near the sine's zero crossings the ratio would divide by almost nothing, so those
        // samples are skipped.
        if (std::abs (referenceSample) < 1.0e-3)
            continue;
        const double expectedGain =
            i + 1 >= rampSamples ? target : 1.0 + (target - 1.0) * (i + 1) / static_cast<double> (rampSamples);
        ASSERT_NEAR (attenuatedBuffer.getSample (0, i) / referenceSample, expectedGain, 1.0e-4) << "sample " << i;
    }
}

TEST (MultiAudioProcessor, DenormalsAreFlushedWhileProcessing)
{
    MultiAudioProcessor processor;
    // The -6 dB gain makes the output stage do real arithmetic on the input. 1.0e-40 is below the
    // smallest normal float, and every output sample must come back exactly 0.
    setParameter (processor, "output", -6.0f);
    processor.prepareToPlay (sampleRate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (channel, i, 1.0e-40f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), 0.0f) << channel << " " << i;
}

TEST (MultiAudioProcessor, SavedStateIsTheParameterTree)
{
    MultiAudioProcessor source;
    setParameter (source, "output", -12.0f);
    setParameter (source, "type-2", 7.0f);
    setParameter (source, "frequency_crossover-3", 3200.0f);

    juce::MemoryBlock state;
    source.getStateInformation (state);
    const auto tree = juce::ValueTree::readFromData (state.getData(), state.getSize());
    EXPECT_EQ (tree.getType().toString(), "QELB-MULTI");
    // The number of children is fixed by the parameter layout, so adding or removing a parameter
    // changes this count.
    EXPECT_EQ (tree.getNumChildren(), 73);

    MultiAudioProcessor restored;
    // A second instance reads the state, and the exact comparisons show that the plain values come
    // back unchanged.
    restored.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    auto& parameters = restored.getValueTreeState();
    EXPECT_EQ (parameters.getRawParameterValue ("output")->load(), -12.0f);
    EXPECT_EQ (parameters.getRawParameterValue ("type-2")->load(), 7.0f);
    EXPECT_EQ (parameters.getRawParameterValue ("frequency_crossover-3")->load(), 3200.0f);
}

TEST (MultiAudioProcessor, UnreadableStateChangesNothing)
{
    MultiAudioProcessor processor;
    setParameter (processor, "output", -12.0f);
    const char garbage[] = {0, 1, 2, 3};
    // These calls cover a null pointer with a zero size and with a non-zero size, a zero length, a
    // negative length and four bytes that are not a value tree. None of them may change a
    // parameter.
    processor.setStateInformation (nullptr, 0);
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation (garbage, 0);
    processor.setStateInformation (garbage, -5);
    processor.setStateInformation (garbage, sizeof (garbage));
    EXPECT_EQ (processor.getValueTreeState().getRawParameterValue ("output")->load(), -12.0f);
}

TEST (MultiAudioProcessor, BufferWithFewerChannelsThanTheLayoutIsProcessedWithinIt)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    // The layout is stereo but the buffer has one channel, so processing must stay inside the
    // channels it is given. Silence in must stay silence out.
    juce::AudioBuffer<float> mono (1, blockSize);
    mono.clear();
    juce::MidiBuffer midi;
    processor.processBlock (mono, midi);
    EXPECT_EQ (mono.getMagnitude (0, blockSize), 0.0f);
}
