/*
 * Tests the parameter id helpers. indexSuffix maps indices 0 to 5 to the texts "1" to "6" and
 * anything else to "unknown", and each builder joins its base, a dash and that suffix.
 * bandIndexFromId and crossoverIndexFromId read the index back from the suffix alone.
 */
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

TEST (IndexSuffix, FixedTextsAndUnknownBeyondSix)
{
    const char* expected[] = {"1", "2", "3", "4", "5", "6", "unknown"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ (indexSuffix (i), expected[i]) << i;
    // size_t(-1) wraps to the largest size_t, which also falls beyond six and gives "unknown".
    EXPECT_EQ (indexSuffix (static_cast<size_t> (-1)), "unknown");
    EXPECT_EQ (typeId (6), "type-unknown");
}

TEST (ParameterIdBuilders, JoinBaseDashAndNumber)
{
    struct Case
    {
        juce::String built;
        const char* expected;
    };
    const Case cases[] = {
        {typeId (0), "type-1"},
        {mixId (1), "mix-2"},
        {compgainId (2), "compgain-3"},
        {gainId (3), "gain-4"},
        {activeId (4), "active-5"},
        {realActiveId (5), "real_active-6"},
        {soloId (0), "solo-1"},
        {frequencyLowpassId (1), "frequency_lowpass-2"},
        {frequencyHighpassId (2), "frequency_highpass-3"},
        {oversamplingId (3), "oversampling-4"},
        {frequencyCrossoverId (4), "frequency_crossover-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.built, c.expected);
}

TEST (ParameterIdParsers, SuffixDecidesRegardlessOfBase)
{
    struct Case
    {
        const char* id;
        int band;
    };
    // Only a suffix of a dash and one digit from 1 to 6 parses, whatever the base. "type-0",
    // "remove-7", "type-12", "solo-61" and "type-1x" all give -1, as do ids without a numbered
    // suffix.
    const Case cases[] = {
        {"frequency_crossover-2", 1},
        {"type-1", 0},
        {"solo-6", 5},
        {"output", -1},
        {"numCrossovers", -1},
        {"selectedBand", -1},
        {"crossover", -1},
        {"type-12", -1},
        {"type-1x", -1},
        {"remove-7", -1},
        {"type-0", -1},
        {"-", -1},
        {"", -1},
        {"solo-61", -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (bandIndexFromId (c.id), c.band) << c.id;
        EXPECT_EQ (crossoverIndexFromId (c.id), c.band) << c.id;
    }
    // The active base is not a prefix of real_active ids, so a prefix test for active ids cannot
    // also match them.
    EXPECT_FALSE (realActiveId (0).startsWith (ParameterIds::active));
}
