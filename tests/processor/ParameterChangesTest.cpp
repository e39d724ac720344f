/*
 * Tests how MultiAudioProcessor reacts to parameter changes: the crossover count, adding and
 * removing crossovers, values no parameter range would allow, the boolean threshold and the
 * compensation gain. After each change, the helpers check two things. First, the band and
 * crossover records the processor keeps agree with the parameters that were written back from
 * them. Second, the active and enabled flags follow the count. Every test builds a fresh
 * processor, and the parameterised suites run tables of count changes, stale add or remove
 * requests and bad host values. The last test pushes a sine through processBlock to measure the
 * gain a lone band applies.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

using namespace testing_helpers;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
// Used both as a count sent straight to the parameter and as a bad value handed to
// parameterChanged, so neither path can rely on a number it can compare.
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Every band and crossover parameter holds exactly what writing its record gives (a record
// value between two legal steps of its range lands on the nearest step).
void expectParametersMatchRecords (MultiAudioProcessor& processor)
{
    // The record is pushed through the parameter's normalised mapping and back, so the expected
    // plain value is the record after the parameter's own snapping. This lets a record between two
    // steps still match the value the write-back stored.
    const auto expectHolds = [&processor] (const juce::String& id, float recordValue)
    {
        auto& target = parameter (processor, id);
        EXPECT_EQ (plain (processor, id), target.convertFrom0to1 (target.convertTo0to1 (recordValue))) << id;
    };
    // Boolean and choice records are compared as plain floats, with false as 0 and true as 1.
    const auto flag = [] (bool on) { return on ? 1.0f : 0.0f; };

    // Inactive crossovers are checked too, so the write-back must cover every crossover record and
    // not just the active ones.
    for (size_t j = 0; j < numCrossovers; ++j)
        expectHolds (frequencyCrossoverId (j), processor.getCrossoverSettings (j)->frequency);
    for (size_t i = 0; i < numBands; ++i)
    {
        const auto& band = *processor.getBandSettings (i);
        expectHolds (activeId (i), flag (band.active));
        expectHolds (realActiveId (i), flag (band.real_active));
        expectHolds (soloId (i), flag (band.solo));
        expectHolds (typeId (i), static_cast<float> (band.type));
        expectHolds (oversamplingId (i), static_cast<float> (band.oversampling));
        expectHolds (mixId (i), band.mix);
        expectHolds (compgainId (i), band.compgain);
        expectHolds (gainId (i), band.gain);
        expectHolds (frequencyLowpassId (i), band.lowpass);
        expectHolds (frequencyHighpassId (i), band.highpass);
    }
}

// With count crossovers active, crossovers 0 to count-1 are active and bands 0 to count are
// enabled, so there is always one more band than active crossovers. For example, a count of 2
// gives crossovers 0 and 1 and bands 0, 1 and 2.
void expectCount (MultiAudioProcessor& processor, size_t count)
{
    EXPECT_EQ (processor.getNumCrossovers(), count);
    for (size_t j = 0; j < numCrossovers; ++j)
        EXPECT_EQ (processor.getCrossoverSettings (j)->active, j < count) << "crossover " << j;
    for (size_t i = 0; i < numBands; ++i)
        EXPECT_EQ (processor.getBandSettings (i)->enabled, i <= count) << "band " << i;
}

// Gives every band settings of its own, so moved records can be recognised.
void markBands (MultiAudioProcessor& processor)
{
    // Band i gets gain i + 1, mix 10·(i + 1) and type i + 1. For example, band 0 gets gain 1 and
    // mix 10, and band 5 gets gain 6 and mix 60. After a record moves, its gain still tells which
    // slot it came from.
    for (size_t i = 0; i < numBands; ++i)
    {
        setPlain (processor, gainId (i), static_cast<float> (i + 1));
        setPlain (processor, mixId (i), static_cast<float> (10 * (i + 1)));
        setPlain (processor, typeId (i), static_cast<float> (i + 1));
    }
}

// Converts a normalised position to the snapped plain frequency using crossover 4's range; this is
// the value a crossover added at that position is expected to hold.
float crossoverFrequencyAt (MultiAudioProcessor& processor, float position)
{
    const auto& range = parameter (processor, frequencyCrossoverId (4)).getNormalisableRange();
    return range.snapToLegalValue (range.convertFrom0to1 (position));
}
} // namespace

// One count-change case: the count set first, the value sent next, and the count expected
// afterwards.
struct CountCase
{
    const char* name;
    float start;
    float value;
    size_t expected;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo (const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumCrossovers : public ::testing::TestWithParam<CountCase>
{
};

// The table shows the rules: a fractional count truncates (5 then 2.99 gives 2), a count above
// five is bounded to 5, and NaN leaves the previous count. After every case, all parameters must
// equal their records.
TEST_P (NumCrossovers, SetsRecordsEngineCountAndWritesBack)
{
    const auto& testCase = GetParam();
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, "numCrossovers", testCase.start);

    // NaN cannot go through setPlain, so it is set directly as the normalised value the host would
    // send.
    if (std::isnan (testCase.value))
        parameter (processor, "numCrossovers").setValueNotifyingHost (notANumber);
    else
        setPlain (processor, "numCrossovers", testCase.value);

    expectCount (processor, testCase.expected);
    expectParametersMatchRecords (processor);
}

// Each instance is named after its case, so a failure names the row.
INSTANTIATE_TEST_SUITE_P (
    Table, NumCrossovers,
    ::testing::Values (CountCase{"FiveToTwo", 5.0f, 2.0f, 2}, CountCase{"TwoPointNineNine", 5.0f, 2.99f, 2},
                       CountCase{"ThreePointFiveWithThree", 3.0f, 3.5f, 3}, CountCase{"TwoToFive", 2.0f, 5.0f, 5},
                       CountCase{"ZeroToFour", 0.0f, 4.0f, 4}, CountCase{"SixIsBoundedToFive", 2.0f, 6.0f, 5},
                       CountCase{"NaNKeepsTheCount", 3.0f, notANumber, 3}),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

// A record that differs from its parameter shows whether the write-back ran.
TEST (ParameterChanges, EqualCountDoesNothingWhileAFractionStillWritesBack)
{
    MultiAudioProcessor processor;
    setPlain (processor, "numCrossovers", 3.0f);
    // Calling parameterChanged directly changes the record without touching the parameter. The
    // parameter stays at its 250 default, so a later write-back becomes visible when it moves to
    // 300.
    processor.parameterChanged (frequencyCrossoverId (0), 300.0f);
    ASSERT_EQ (plain (processor, frequencyCrossoverId (0)), 250.0f);

    // A count equal to the current one leaves everything alone: no write-back, and the parameter
    // stays 250.
    processor.parameterChanged ("numCrossovers", 3.0f);
    EXPECT_EQ (plain (processor, frequencyCrossoverId (0)), 250.0f);

    // 3.5 truncates to the same count of 3, yet it still triggers the write-back, which copies the
    // 300 record into the parameter.
    processor.parameterChanged ("numCrossovers", 3.5f);
    expectCount (processor, 3);
    EXPECT_EQ (plain (processor, frequencyCrossoverId (0)), 300.0f);
}

// With a count of 2, crossover 3 is inactive, but setting its frequency still updates its record.
// Raising the count to 4 then activates it without resetting that frequency in the record or in
// the parameter.
TEST (ParameterChanges, InactiveCrossoverKeepsAFrequencySetMeanwhile)
{
    MultiAudioProcessor processor;
    setPlain (processor, "numCrossovers", 2.0f);
    setPlain (processor, frequencyCrossoverId (3), 6000.0f);
    EXPECT_EQ (processor.getCrossoverSettings (3)->frequency, 6000.0f);

    setPlain (processor, "numCrossovers", 4.0f);
    EXPECT_TRUE (processor.getCrossoverSettings (3)->active);
    EXPECT_EQ (processor.getCrossoverSettings (3)->frequency, 6000.0f);
    EXPECT_EQ (plain (processor, frequencyCrossoverId (3)), 6000.0f);
}

TEST (ParameterChanges, AddingAtIndexOneWithThreeCrossoversShiftsTheRecordsAbove)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, "numCrossovers", 3.0f);
    markBands (processor);

    // Inserting at index 1 takes the unused record named "Crossover 4", puts it in slot 1 at the
    // frequency for position 0.5, and shifts crossovers 1 to 3 up by one. Records keep their
    // names, so the name order shows the move.
    processor.addOrRemoveCrossover (1, true, 0.5f);

    expectCount (processor, 4);
    const char* crossoverNames[] = {"Crossover 0", "Crossover 4", "Crossover 1", "Crossover 2", "Crossover 3"};
    for (size_t j = 0; j < numCrossovers; ++j)
        EXPECT_EQ (processor.getCrossoverSettings (j)->name, crossoverNames[j]);
    EXPECT_EQ (processor.getCrossoverSettings (1)->frequency, crossoverFrequencyAt (processor, 0.5f));

    // The new band 2 takes over what the highest band record held; bands 2 to 4 move up.
    const size_t formerBand[] = {0, 1, 5, 2, 3, 4};
    for (size_t i = 0; i < numBands; ++i)
    {
        EXPECT_EQ (processor.getBandSettings (i)->name, "Band " + juce::String (formerBand[i]));
        EXPECT_EQ (processor.getBandSettings (i)->gain, static_cast<float> (formerBand[i] + 1));
    }
    expectParametersMatchRecords (processor);
    EXPECT_EQ (plain (processor, gainId (2)), 6.0f);
}

TEST (ParameterChanges, RemovingCrossoverZeroWithOneActiveLeavesOneBand)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, "numCrossovers", 1.0f);
    markBands (processor);

    // Removing crossover 0 sends its record to the last slot, the count drops to 0, and only band
    // 0 stays enabled. Band 1's record (gain 2) moves to the end, and bands 2 to 5 shift down one
    // slot.
    processor.addOrRemoveCrossover (0, false, 0.0f);

    expectCount (processor, 0);
    EXPECT_EQ (processor.getCrossoverSettings (4)->name, "Crossover 0");
    const size_t formerBand[] = {0, 2, 3, 4, 5, 1};
    for (size_t i = 0; i < numBands; ++i)
        EXPECT_EQ (processor.getBandSettings (i)->gain, static_cast<float> (formerBand[i] + 1)) << i;
    expectParametersMatchRecords (processor);
}

// An add or remove request the current count cannot honour: the count to set first, the crossover
// index and whether to add.
struct StaleRequest
{
    const char* name;
    float count;
    int index;
    bool add;
};

void PrintTo (const StaleRequest& c, std::ostream* os)
{
    *os << c.name;
}

class StaleCrossoverRequest : public ::testing::TestWithParam<StaleRequest>
{
};

// Each request is out of place for the count: adding when five are active, adding above the active
// crossovers, removing an inactive one or removing with none, and negative indices. The saved
// state must be byte-identical before and after, and every crossover must keep its own name.
TEST_P (StaleCrossoverRequest, ChangesNothing)
{
    const auto& request = GetParam();
    MultiAudioProcessor processor;
    setPlain (processor, "numCrossovers", request.count);
    markBands (processor);
    juce::MemoryBlock before;
    processor.getStateInformation (before);

    processor.addOrRemoveCrossover (request.index, request.add, 0.5f);

    // Every count in the table is whole, so casting it to size_t gives the count that was set.
    expectCount (processor, static_cast<size_t> (request.count));
    for (size_t j = 0; j < numCrossovers; ++j)
        EXPECT_EQ (processor.getCrossoverSettings (j)->name, "Crossover " + juce::String (j));
    juce::MemoryBlock after;
    processor.getStateInformation (after);
    EXPECT_EQ (after, before);
}

INSTANTIATE_TEST_SUITE_P (
    Requests, StaleCrossoverRequest,
    ::testing::Values (StaleRequest{"AddAtFive", 5.0f, 2, true}, StaleRequest{"AddBeyondTheActive", 2.0f, 4, true},
                       StaleRequest{"RemoveInactive", 2.0f, 3, false}, StaleRequest{"RemoveWithNone", 0.0f, 0, false},
                       StaleRequest{"NegativeAdd", 2.0f, -1, true}, StaleRequest{"NegativeRemove", 2.0f, -1, false}),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST (ParameterChanges, BooleansCountAsOnFromOneHalf)
{
    MultiAudioProcessor processor;
    processor.parameterChanged (soloId (1), 0.5f);
    EXPECT_TRUE (processor.getBandSettings (1)->solo);
    processor.parameterChanged (soloId (1), 0.49f);
    EXPECT_FALSE (processor.getBandSettings (1)->solo);
}

// A raw value for a parameter id. Some ids, such as frequency_crossover-6 and type-7, name no
// parameter in the layout.
struct BadValue
{
    const char* name;
    juce::String id;
    float value;
};

void PrintTo (const BadValue& c, std::ostream* os)
{
    *os << c.name;
}

class BadHostValue : public ::testing::TestWithParam<BadValue>
{
};

// Whatever arrives, every record stays inside what the engine and the editor can index.
TEST_P (BadHostValue, LeavesRecordsInRange)
{
    const auto& bad = GetParam();
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    processor.parameterChanged (bad.id, bad.value);

    // Checks only that the active and enabled flags agree with whatever count the processor now
    // reports.
    expectCount (processor, processor.getNumCrossovers());
    for (size_t i = 0; i < numBands; ++i)
    {
        const auto& band = *processor.getBandSettings (i);
        EXPECT_TRUE (band.type >= 0 && band.type <= 10) << band.type;
        EXPECT_TRUE (band.oversampling >= 0 && band.oversampling <= 3) << band.oversampling;
        EXPECT_FALSE (std::isnan (band.mix) || std::isnan (band.compgain) || std::isnan (band.gain) ||
                      std::isnan (band.lowpass) || std::isnan (band.highpass));
    }
    for (size_t j = 0; j < numCrossovers; ++j)
        EXPECT_FALSE (std::isnan (processor.getCrossoverSettings (j)->frequency));

    // Two channels of silence, one block long, is enough to run the engine once with the records
    // left by the bad value.
    juce::AudioBuffer<float> buffer (2, blockSize);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

INSTANTIATE_TEST_SUITE_P (
    Values, BadHostValue,
    ::testing::Values (
        BadValue{"HugeType", typeId (0), 1.0e9f}, BadValue{"NegativeType", typeId (1), -7.0f},
        BadValue{"NaNType", typeId (2), notANumber}, BadValue{"HugeOversampling", oversamplingId (3), 1.0e9f},
        BadValue{"NaNMix", mixId (4), notANumber}, BadValue{"NaNFrequency", frequencyCrossoverId (0), notANumber},
        BadValue{"SixthCrossover", "frequency_crossover-6", 100.0f}, BadValue{"SeventhBand", "type-7", 2.0f},
        BadValue{"CountSix", "numCrossovers", 6.0f}, BadValue{"NegativeCount", "numCrossovers", -3.0f},
        BadValue{"InfiniteCount", "numCrossovers", std::numeric_limits<float>::infinity()}),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

namespace
{
// Output RMS over input RMS of a 1 kHz sine, measured after the gain ramps have settled.
float measuredGain (MultiAudioProcessor& processor)
{
    // 40 blocks of 512 samples of a phase-continuous 0.5-amplitude sine, of which only the last 20
    // blocks (10240 samples) are measured. Only channel 0 is summed, and both sums cover the same
    // samples, so the square root of their ratio is the RMS ratio.
    juce::MidiBuffer midi;
    juce::AudioBuffer<float> block (2, blockSize);
    double inputEnergy = 0.0, outputEnergy = 0.0;
    constexpr int numBlocks = 40, settlingBlocks = 20;
    for (int index = 0; index < numBlocks; ++index)
    {
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                block.setSample (channel, i,
                                 0.5f * static_cast<float> (std::sin (juce::MathConstants<double>::twoPi * 1000.0 *
                                                                      (index * blockSize + i) / sampleRate)));
        // Input energy is taken before processBlock because the buffer is processed in place and
        // overwritten.
        double energy = 0.0;
        for (int i = 0; i < blockSize; ++i)
            energy += block.getSample (0, i) * block.getSample (0, i);
        processor.processBlock (block, midi);
        if (index < settlingBlocks)
            continue;
        inputEnergy += energy;
        for (int i = 0; i < blockSize; ++i)
            outputEnergy += block.getSample (0, i) * block.getSample (0, i);
    }
    return static_cast<float> (std::sqrt (outputEnergy / inputEnergy));
}
} // namespace

// One band without a curve: its output is its input times the compensation gain.
TEST (ParameterChanges, CompensationGainAppliesOnlyWhileTheBandIsPowered)
{
    // A count of 0 leaves a single band, and type 0 is "None", so only the compensation gain and
    // power state shape the output. Gain is compared against the snapped parameter value: compgain
    // steps are start + k·0.001, so 0.5 becomes 0.5000957.
    MultiAudioProcessor processor;
    setPlain (processor, "numCrossovers", 0.0f);
    setPlain (processor, typeId (0), 0.0f);
    setPlain (processor, compgainId (0), 0.5f);
    processor.prepareToPlay (sampleRate, blockSize);
    const float half = plain (processor, compgainId (0));
    EXPECT_NEAR (measuredGain (processor), half, 1e-3f);

    // Turning real_active off silences the band completely, not just its compensation gain.
    setPlain (processor, realActiveId (0), 0.0f);
    EXPECT_NEAR (measuredGain (processor), 0.0f, 1e-4f);

    // A compensation change while the band is off still reaches the record, but the output stays
    // silent until the band is powered again.
    setPlain (processor, compgainId (0), 0.25f);
    EXPECT_EQ (processor.getBandSettings (0)->compgain, plain (processor, compgainId (0)));
    EXPECT_NEAR (measuredGain (processor), 0.0f, 1e-4f);

    // Powering back on applies the gain set meanwhile (0.25, which snaps to 0.2500957).
    setPlain (processor, realActiveId (0), 1.0f);
    EXPECT_NEAR (measuredGain (processor), plain (processor, compgainId (0)), 1e-3f);
}
