/*
 * Tests the processor's saved-state blob: getStateInformation writes a JUCE ValueTree rooted at
 * "QELB-MULTI" with one "PARAM" child per parameter in identifier order, and setStateInformation
 * reads it back. Helpers build blobs either from a live processor or by hand from ValueTree
 * children and raw bytes. Processors are compared through their denormalised parameter values or
 * their saved bytes. The tests cover exact round trips; missing, unknown, non-finite and
 * out-of-range entries; damaged and truncated blobs that SavedState::isWellFormedValueTree must
 * reject and restore must ignore; seeded random mutations; crossover frequencies restored against
 * a smaller crossover count; and switches that hold only off or on.
 */
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/SavedState.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock saveState (MultiAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void restoreState (MultiAudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
}

// Serialises in ValueTree's binary stream format, the form setStateInformation is fed here; flush
// trims the external block to the bytes actually written.
juce::MemoryBlock writeTree (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream stream (block, false);
    tree.writeToStream (stream);
    stream.flush();
    return block;
}

// A void value writes no "value" property at all, which lets a test cover an entry holding only an
// id.
juce::ValueTree paramChild (const juce::String& identifier, const juce::var& value)
{
    juce::ValueTree child ("PARAM");
    child.setProperty ("id", identifier, nullptr);
    if (!value.isVoid())
        child.setProperty ("value", value, nullptr);
    return child;
}

// Keeps the processor's parameter order, which value lists from two instances are compared in.
std::vector<juce::RangedAudioParameter*> rangedParameters (MultiAudioProcessor& processor)
{
    std::vector<juce::RangedAudioParameter*> result;
    for (auto* parameter : processor.getParameters())
        result.push_back (dynamic_cast<juce::RangedAudioParameter*> (parameter));
    return result;
}

// Denormalises through the parameter's range, so comparisons are in plain units after snapping.
float plainValue (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}

float plainDefault (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getDefaultValue());
}

// A value away from the default that every range can hold exactly after snapping.
float someOtherNormalisedValue (const juce::RangedAudioParameter& parameter)
{
    // Normalised 0 and 1 map to the range's start and end; taking the end farther from the
    // default, e.g. 1.0 for a default of 0.3, moves every parameter off its default.
    return parameter.getDefaultValue() < 0.5f ? 1.0f : 0.0f;
}

std::vector<float> plainValues (MultiAudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : rangedParameters (processor))
        values.push_back (plainValue (*parameter));
    return values;
}

void changeEveryParameter (MultiAudioProcessor& processor)
{
    for (auto* parameter : rangedParameters (processor))
        parameter->setValueNotifyingHost (someOtherNormalisedValue (*parameter));
}

// Builds raw stream contents one byte per listed value.
juce::MemoryBlock bytes (std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (auto value : values)
        block.append (&value, 1);
    return block;
}

// Prepends text with its terminating NUL, the way the stream begins with the root type name, so
// the tail lands where the reader expects the property count.
juce::MemoryBlock withPrefix (const char* text, juce::MemoryBlock tail)
{
    juce::MemoryBlock block (text, std::strlen (text) + 1);
    block.append (tail.getData(), tail.getSize());
    return block;
}
} // namespace

TEST (SavedState, FreshSaveHoldsEveryParameterInIdentifierOrderAtItsDefault)
{
    MultiAudioProcessor processor;
    // Data pointer and size come from two separate saves of the same unchanged processor; both
    // temporaries live until the end of the statement.
    const auto tree = juce::ValueTree::readFromData (saveState (processor).getData(), saveState (processor).getSize());
    ASSERT_TRUE (tree.hasType ("QELB-MULTI"));

    auto parameters = rangedParameters (processor);
    // Child i must name parameter i after sorting by identifier and hold that parameter's default
    // in plain units.
    ASSERT_EQ (tree.getNumChildren(), 73);
    ASSERT_EQ (parameters.size(), 73u);
    std::sort (parameters.begin(), parameters.end(),
               [] (auto* a, auto* b) { return a->getParameterID().compare (b->getParameterID()) < 0; });
    for (int i = 0; i < tree.getNumChildren(); ++i)
    {
        const auto child = tree.getChild (i);
        EXPECT_TRUE (child.hasType ("PARAM"));
        EXPECT_EQ (child["id"].toString(), parameters[static_cast<size_t> (i)]->getParameterID());
        EXPECT_EQ (static_cast<float> (child["value"]), plainDefault (*parameters[static_cast<size_t> (i)]))
            << child["id"].toString();
    }
}

// Without a message loop the parameter tree's timer never copies values into the tree.
TEST (SavedState, SaveRightAfterAChangeHoldsTheNewValue)
{
    MultiAudioProcessor processor;
    changeEveryParameter (processor);
    const auto saved = saveState (processor);

    MultiAudioProcessor restored;
    restoreState (restored, saved);
    // Values are compared in processor order against the changed source.
    EXPECT_EQ (plainValues (restored), plainValues (processor));
}

TEST (SavedState, RoundTripIsBitExact)
{
    MultiAudioProcessor processor;
    changeEveryParameter (processor);
    const auto saved = saveState (processor);

    MultiAudioProcessor restored;
    restoreState (restored, saved);
    // Save, restore into a fresh instance and save again must give identical bytes, so the blob
    // holds nothing tied to one instance.
    EXPECT_EQ (saveState (restored), saved);
}

TEST (SavedState, ForeignRootTypeStillRestoresKnownParameters)
{
    MultiAudioProcessor processor;
    const auto parameters = rangedParameters (processor);
    auto* first = parameters.front();

    // The root type is not checked on restore; a PARAM child under any root still sets its
    // parameter.
    juce::ValueTree foreign ("SOMETHING-ELSE");
    const float wanted = first->convertFrom0to1 (someOtherNormalisedValue (*first));
    foreign.appendChild (paramChild (first->getParameterID(), wanted), nullptr);
    restoreState (processor, writeTree (foreign));
    EXPECT_EQ (plainValue (*first), wanted);
}

TEST (SavedState, ParametersMissingFromTheStateReturnToTheirDefaults)
{
    MultiAudioProcessor processor;
    changeEveryParameter (processor);
    const auto parameters = rangedParameters (processor);
    auto* kept = parameters.front();
    const float keptValue = plainValue (*kept);

    juce::ValueTree subset ("QELB-MULTI");
    subset.appendChild (paramChild (kept->getParameterID(), keptValue), nullptr);
    // A restore replaces everything: every parameter not named in the state, all moved off their
    // defaults beforehand, must return to its default.
    restoreState (processor, writeTree (subset));

    for (auto* parameter : parameters)
        EXPECT_EQ (plainValue (*parameter), parameter == kept ? keptValue : plainDefault (*parameter))
            << parameter->getParameterID();
}

TEST (SavedState, NonFiniteOrUnreadableValuesRestoreTheDefault)
{
    // NaN, infinity, an array and a missing value are each written for every parameter. Each case
    // starts from moved values, so a default can only come from the restore.
    const juce::var badValues[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                   juce::var (juce::Array<juce::var>{1, 2}), juce::var()};
    for (const auto& bad : badValues)
    {
        MultiAudioProcessor processor;
        changeEveryParameter (processor);
        juce::ValueTree state ("QELB-MULTI");
        for (auto* parameter : rangedParameters (processor))
            state.appendChild (paramChild (parameter->getParameterID(), bad), nullptr);
        restoreState (processor, writeTree (state));

        for (auto* parameter : rangedParameters (processor))
            EXPECT_EQ (plainValue (*parameter), plainDefault (*parameter)) << parameter->getParameterID();
    }
}

TEST (SavedState, OutOfRangeValuesAreClamped)
{
    MultiAudioProcessor processor;
    juce::ValueTree state ("QELB-MULTI");
    for (auto* parameter : rangedParameters (processor))
        state.appendChild (paramChild (parameter->getParameterID(), 1.0e9), nullptr);
    restoreState (processor, writeTree (state));

    for (auto* parameter : rangedParameters (processor))
        EXPECT_EQ (plainValue (*parameter), parameter->getNormalisableRange().end) << parameter->getParameterID();
}

TEST (SavedState, ChildrenNamingNoParameterAreKept)
{
    MultiAudioProcessor processor;
    juce::ValueTree state ("QELB-MULTI");
    // An unknown child type and a PARAM with an unknown id must both reach the next save, so the
    // child count is the parameters plus these two.
    juce::ValueTree extra ("EXTRA");
    extra.setProperty ("note", "kept", nullptr);
    state.appendChild (extra, nullptr);
    state.appendChild (paramChild ("no-such-parameter", 3.0), nullptr);
    restoreState (processor, writeTree (state));

    const auto saved = juce::ValueTree::readFromData (saveState (processor).getData(), saveState (processor).getSize());
    EXPECT_EQ (saved.getChildWithName ("EXTRA")["note"].toString(), "kept");
    EXPECT_TRUE (saved.getChildWithProperty ("id", "no-such-parameter").isValid());
    EXPECT_EQ (saved.getNumChildren(), static_cast<int> (processor.getParameters().size()) + 2);
}

// Pairs a damaged blob with a name for failure messages.
struct BadBlob
{
    const char* name;
    juce::MemoryBlock data;
};

// Blobs JUCE's reader would spin on, allocate gigabytes for, recurse without end on, or
// half-read; each must leave the state as it was.
std::vector<BadBlob> makeBadBlobs()
{
    std::vector<BadBlob> blobs;
    // Each entry either ends before its tree is complete or declares counts and sizes that the
    // data cannot back. The last two are built from real trees: a 5000-deep chain and a valid
    // state cut short by one byte.
    blobs.push_back ({"Empty", {}});
    blobs.push_back ({"EmptyType", bytes ({0, 0, 0})});
    blobs.push_back ({"UnterminatedType", juce::MemoryBlock ("QELB-MULTI", 10)});
    blobs.push_back ({"HugePropertyCount", withPrefix ("QELB-MULTI", bytes ({4, 0xff, 0xff, 0xff, 0x7f}))});
    blobs.push_back ({"NegativePropertyCount", withPrefix ("QELB-MULTI", bytes ({0x81, 5, 0}))});
    blobs.push_back ({"HugeChildCount", withPrefix ("QELB-MULTI", bytes ({0, 4, 0xff, 0xff, 0xff, 0x7f}))});
    blobs.push_back ({"OverlongCompressedInt", withPrefix ("QELB-MULTI", bytes ({9, 1, 2, 3, 4, 5, 6, 7, 8, 9}))});
    auto hugeBinary = withPrefix ("QELB-MULTI", bytes ({1, 'v', 0, 4, 0xff, 0xff, 0xff, 0x7f, 8}));
    blobs.push_back ({"HugeBinaryProperty", hugeBinary});
    blobs.push_back ({"HugeArrayProperty",
                      withPrefix ("QELB-MULTI", bytes ({1, 'v', 0, 1, 6, 7, 4, 0xff, 0xff, 0xff, 0x7f, 0, 0}))});

    juce::MemoryBlock deep;
    for (int level = 0; level < 5000; ++level)
        deep.append ("N\0\0\1", 4); // type "N", no properties, one child
    blobs.push_back ({"DeepNesting", deep});

    auto truncated = []
    {
        juce::ValueTree state ("QELB-MULTI");
        state.appendChild (paramChild ("bypass", 1.0), nullptr);
        auto block = writeTree (state);
        // Dropping only the last byte leaves a tree that reads almost to its end.
        block.setSize (block.getSize() - 1);
        return block;
    }();
    blobs.push_back ({"Truncated", truncated});
    return blobs;
}

TEST (SavedState, DamagedBlobsChangeNothing)
{
    for (const auto& blob : makeBadBlobs())
    {
        // A fresh processor per blob with every value moved, so a partly applied restore would
        // show in the saved bytes; the validator must reject each blob as well.
        MultiAudioProcessor processor;
        changeEveryParameter (processor);
        const auto before = saveState (processor);
        EXPECT_FALSE (SavedState::isWellFormedValueTree (blob.data.getData(), blob.data.getSize())) << blob.name;
        restoreState (processor, blob.data);
        EXPECT_EQ (saveState (processor), before) << blob.name;
    }
}

TEST (SavedState, NullDataOrNegativeSizeChangesNothing)
{
    MultiAudioProcessor processor;
    changeEveryParameter (processor);
    const auto before = saveState (processor);
    // Null data with a positive size and valid data with a negative size must both be ignored.
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation (before.getData(), -5);
    EXPECT_EQ (saveState (processor), before);
}

TEST (SavedState, EveryStrictPrefixOfAStateIsRejected)
{
    MultiAudioProcessor processor;
    const auto saved = saveState (processor);
    ASSERT_TRUE (SavedState::isWellFormedValueTree (saved.getData(), saved.getSize()));
    // From length 0 upward, the validator must reject every prefix and accept only the whole saved
    // tree.
    for (size_t length = 0; length < saved.getSize(); ++length)
        EXPECT_FALSE (SavedState::isWellFormedValueTree (saved.getData(), length)) << length;
}

// Mutations of a real state, with a fixed seed so a failure can be replayed. A blob is
// either restored as the tree JUCE reads from it or ignored; every parameter stays in range.
TEST (SavedState, FuzzedBlobsRestoreOrChangeNothing)
{
    MultiAudioProcessor reference;
    changeEveryParameter (reference);
    const auto saved = saveState (reference);

    MultiAudioProcessor processor;
    // The fixed seed gives the same 3000 blobs on every run.
    juce::Random random (20261212);
    for (int round = 0; round < 3000; ++round)
    {
        juce::MemoryBlock blob (saved);
        const int numMutations = 1 + random.nextInt (8);
        // 1 to 8 mutations per round: overwrite a byte, flip one bit, truncate to between 1 byte
        // and the current size, or insert 1 to 16 random bytes before a position inside the blob.
        // The blob never drops below one byte, so nextInt(size) always gets a positive bound.
        for (int m = 0; m < numMutations; ++m)
        {
            const auto size = static_cast<int> (blob.getSize());
            switch (random.nextInt (4))
            {
            case 0:
                blob[random.nextInt (size)] = static_cast<char> (random.nextInt (256));
                break;
            case 1:
                blob[random.nextInt (size)] ^= static_cast<char> (1 << random.nextInt (8));
                break;
            case 2:
                blob.setSize (static_cast<size_t> (random.nextInt (size) + 1));
                break;
            default:
            {
                juce::MemoryBlock noise (static_cast<size_t> (1 + random.nextInt (16)));
                random.fillBitsRandomly (noise.getData(), noise.getSize());
                blob.insert (noise.getData(), noise.getSize(), static_cast<size_t> (random.nextInt (size)));
            }
            }
        }
        // Every tenth round the blob becomes pure random bits at its mutated length.
        if (round % 10 == 0)
            random.fillBitsRandomly (blob.getData(), blob.getSize());

        // The processor carries over between rounds, so "before" is whatever the previous round
        // left. Only rejected blobs must leave the bytes unchanged; accepted ones may change the
        // state.
        const auto before = saveState (processor);
        restoreState (processor, blob);
        if (!SavedState::isWellFormedValueTree (blob.getData(), blob.getSize()))
        {
            ASSERT_EQ (saveState (processor), before) << "round " << round;
        }

        for (auto* parameter : rangedParameters (processor))
        {
            const float value = plainValue (*parameter);
            // Range::contains excludes the end, so the end is allowed separately; even a
            // well-formed blob holding wild values must leave every parameter in range.
            ASSERT_TRUE (parameter->getNormalisableRange().getRange().contains (value) ||
                         value == parameter->getNormalisableRange().end)
                << "round " << round << " " << parameter->getParameterID();
        }
    }
}

// The frequencies come before "numCrossovers" in identifier order, while crossovers 3 to 5
// of the receiving instance are still inactive.
TEST (SavedState, FiveCrossoverStateRestoresEveryFrequencyIntoAnInstanceWithTwo)
{
    MultiAudioProcessor source;
    const float frequencies[] = {120.0f, 700.0f, 2000.0f, 6000.0f, 12000.0f};
    for (size_t j = 0; j < numCrossovers; ++j)
    {
        auto& frequency = *source.getValueTreeState().getParameter (frequencyCrossoverId (j));
        frequency.setValueNotifyingHost (frequency.convertTo0to1 (frequencies[j]));
    }
    const auto saved = saveState (source);

    MultiAudioProcessor target;
    auto& count = *target.getValueTreeState().getParameter ("numCrossovers");
    // The restored count comes from the source's untouched count parameter and must end at 5, and
    // each frequency must reach both the parameter and getCrossoverSettings.
    count.setValueNotifyingHost (count.convertTo0to1 (2.0f));
    restoreState (target, saved);

    EXPECT_EQ (target.getNumCrossovers(), 5u);
    for (size_t j = 0; j < numCrossovers; ++j)
    {
        const auto* sourceParameter = source.getValueTreeState().getParameter (frequencyCrossoverId (j));
        const auto* targetParameter = target.getValueTreeState().getParameter (frequencyCrossoverId (j));
        EXPECT_EQ (plainValue (*targetParameter), plainValue (*sourceParameter)) << j;
        EXPECT_EQ (target.getCrossoverSettings (j)->frequency, plainValue (*sourceParameter)) << j;
    }
}

// A host may set a switch to any normalised value; the switch holds only off or on, so after a
// restore it reads back the restored position and never the host's in-between value.
TEST (SavedState, SwitchesHoldOnlyOffOrOnAndReadBackTheRestoredPosition)
{
    MultiAudioProcessor processor;
    changeEveryParameter (processor);
    const auto saved = saveState (processor);

    int switches = 0;
    for (auto* parameter : rangedParameters (processor))
    {
        if (!parameter->isBoolean())
            continue;
        ++switches;
        SCOPED_TRACE (parameter->getParameterID().toStdString());
        const auto restored = parameter->getValue();
        // After the earlier restore, every switch must sit exactly at normalised 0 or 1.
        ASSERT_TRUE (restored == 0.0f || restored == 1.0f);
        const auto other = 1.0f - restored;

        const struct
        {
            float set;
            float holds;
        } steps[] = {{restored < 0.5f ? 0.44f : 0.53f, restored}, {restored < 0.5f ? 0.56f : 0.47f, other}};
        for (const auto& step : steps)
        {
            parameter->setValueNotifyingHost (step.set);
            EXPECT_EQ (parameter->getValue(), step.holds) << "set to " << step.set;
            EXPECT_EQ (parameter->getCurrentValueAsText(), parameter->getText (step.holds, 0));
            // Restoring after each step must put the switch back to the saved position, and it
            // undoes the step before the next one.
            restoreState (processor, saved);
            EXPECT_EQ (parameter->getValue(), restored) << "restored after " << step.set;
        }
    }
    // Counts the parameters reporting isBoolean; exactly 21 must exist.
    EXPECT_EQ (switches, 21);
}
