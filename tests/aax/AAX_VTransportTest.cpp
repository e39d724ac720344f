/*
 * Tests the transport proxy, which reads timeline state from the host. Rows 1 to 10 need version 1
 * of the transport and answer -20004 when it is missing; rows 11 to 14 need version 2 and answer
 * -20009. The parameterized test removes versions from the instance's controller object, builds
 * the proxy over that controller, and expects the calls to land on the fake transport, then checks
 * the ledger balances. Other tests cover a host offering only version 1, a null transport that
 * must zero every output, and a 64-bit sample position passed through unchanged.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_VTransport.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

namespace
{
using Row = ProxySlotCase<AAX_VTransport>;

// The transport's forwarding table, proxy slots 1 to 14 in order.
const std::vector<Row> transportRows = {
    {"1 tempo",
     [] (AAX_VTransport& t)
     {
         double bpm = 0;
         return t.GetCurrentTempo (&bpm);
     },
     3, 1, -20004},
    {"2 meter",
     [] (AAX_VTransport& t)
     {
         int32_t n = 0, d = 0;
         return t.GetCurrentMeter (&n, &d);
     },
     4, 1, -20004},
    {"3 playing",
     [] (AAX_VTransport& t)
     {
         bool playing = false;
         return t.IsTransportPlaying (&playing);
     },
     5, 1, -20004},
    {"4 tick position",
     [] (AAX_VTransport& t)
     {
         int64_t ticks = 0;
         return t.GetCurrentTickPosition (&ticks);
     },
     6, 1, -20004},
    {"5 loop",
     [] (AAX_VTransport& t)
     {
         bool looping = false;
         int64_t start = 0, end = 0;
         return t.GetCurrentLoopPosition (&looping, &start, &end);
     },
     7, 1, -20004},
    {"6 sample position",
     [] (AAX_VTransport& t)
     {
         int64_t samples = 0;
         return t.GetCurrentNativeSampleLocation (&samples);
     },
     8, 1, -20004},
    {"7 tick at sample",
     [] (AAX_VTransport& t)
     {
         int64_t ticks = 0;
         // The second argument, 480, is the sample position the custom tick is asked for.
         return t.GetCustomTickPosition (&ticks, 480);
     },
     9, 1, -20004},
    {"8 bar and beat",
     [] (AAX_VTransport& t)
     {
         int32_t bars = 0, beats = 0;
         int64_t ticks = 0;
         // The last argument, 0, is the sample position being converted.
         return t.GetBarBeatPosition (&bars, &beats, &ticks, 0);
     },
     10, 1, -20004},
    {"9 ticks per quarter",
     [] (AAX_VTransport& t)
     {
         uint32_t ticks = 0;
         return t.GetTicksPerQuarter (&ticks);
     },
     11, 1, -20004},
    {"10 ticks per beat",
     [] (AAX_VTransport& t)
     {
         uint32_t ticks = 0;
         return t.GetCurrentTicksPerBeat (&ticks);
     },
     12, 1, -20004},
    {"11 selection start",
     [] (AAX_VTransport& t)
     {
         // From this row on, calls need version 2 and answer -20009 when missing, not the -20004
         // used by version 1 rows.
         int64_t samples = 0;
         return t.GetTimelineSelectionStartPosition (&samples);
     },
     13, 2, -20009},
    {"12 time code",
     [] (AAX_VTransport& t)
     {
         AAX_EFrameRate rate = AAX_eFrameRate_Undeclared;
         int32_t offset = 0;
         return t.GetTimeCodeInfo (&rate, &offset);
     },
     14, 2, -20009},
    {"13 feet and frames",
     [] (AAX_VTransport& t)
     {
         int32_t rate = 0;
         int64_t offset = 0;
         return t.GetFeetFramesInfo (&rate, &offset);
     },
     15, 2, -20009},
    {"14 metronome",
     [] (AAX_VTransport& t)
     {
         int32_t on = 0;
         return t.IsMetronomeEnabled (&on);
     },
     16, 2, -20009},
};

// One test parameter: which transport versions stay available, under a printable name.
struct VersionsOffered
{
    const char* name;
    std::set<int> versions;
};

// Prints the parameter by name in test output.
void PrintTo (const VersionsOffered& offered, std::ostream* stream)
{
    *stream << offered.name;
}

class TransportForwarding : public ::testing::TestWithParam<VersionsOffered>
{
protected:
    TestHost host;
};

TEST_P (TransportForwarding, EachSlotReachesItsVersionOrAnswersAbsent)
{
    // Versions are removed from the controller, not from the transport, because the controller is
    // the object the proxy queries here.
    if (GetParam().versions.count (1) == 0)
        host.controller.Remove (IID_AAX_IACFTransport);
    if (GetParam().versions.count (2) == 0)
        host.controller.Remove (IID_AAX_IACFTransport_V2);

    {
        // Built over the instance's controller object, which answers the transport as a host does.
        AAX_VTransport proxy (host.controller.Unknown());
        // The calls are recorded on host.transport, even though the proxy was built over the
        // controller.
        ExpectForwarding (transportRows, proxy, host.transport, "transport", GetParam().versions);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

// The offers tested are both versions, version 1 alone, and neither.
INSTANTIATE_TEST_SUITE_P (Offers, TransportForwarding,
                          ::testing::Values (VersionsOffered{"both", {1, 2}}, VersionsOffered{"v1", {1}},
                                             VersionsOffered{"none", {}}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (AAX_VTransport, VersionOneOnlyClearsTheTimeCodeAndSelection)
{
    TestHost host;
    // Here the proxy is built straight over the transport object, so the version is removed from
    // that object.
    host.transport.Remove (IID_AAX_IACFTransport_V2);
    const AAX_VTransport transport (host.transport.Unknown());

    // 7, 55 and 12345 are just nonzero starting values, so the reset to 0 is visible.
    auto rate = static_cast<AAX_EFrameRate> (7);
    int32_t offset = 55;
    int64_t selectionStart = 12345;

    EXPECT_EQ (transport.GetTimeCodeInfo (&rate, &offset), -20009);
    EXPECT_EQ (transport.GetTimelineSelectionStartPosition (&selectionStart), -20009);
    EXPECT_EQ (rate, 0);
    EXPECT_EQ (offset, 0);
    EXPECT_EQ (selectionStart, 0);

    // The adapter then falls back to the sample position, which version 1 still answers.
    int64_t samplePosition = 0;
    // A version-1 call still reaches the fake host and returns its result instead of an absent
    // code.
    EXPECT_EQ (transport.GetCurrentNativeSampleLocation (&samplePosition), 1008);
}

TEST (AAX_VTransport, MissingTransportReportsStoppedAndClearsEveryOutput)
{
    // A null transport: every call answers -20004 and must still leave each output in a defined
    // state.
    const AAX_VTransport transport (nullptr);

    bool playing = true;
    bool looping = true;
    // All outputs start nonzero or true, so each reset to 0 or false can be seen.
    int64_t start = 1, end = 2;
    int32_t numerator = 3, denominator = 4;

    EXPECT_EQ (transport.IsTransportPlaying (&playing), -20004);
    EXPECT_EQ (transport.GetCurrentLoopPosition (&looping, &start, &end), -20004);
    EXPECT_EQ (transport.GetCurrentMeter (&numerator, &denominator), -20004);
    EXPECT_FALSE (playing);
    EXPECT_FALSE (looping);
    EXPECT_EQ (start, 0);
    EXPECT_EQ (end, 0);
    EXPECT_EQ (numerator, 0);
    EXPECT_EQ (denominator, 0);
}

TEST (AAX_VTransport, SamplePositionArgumentReachesTheHost)
{
    TestHost host;
    const AAX_VTransport transport (host.transport.Unknown());
    int64_t ticks = 0;

    // 9600000000 is larger than a 32-bit integer can hold, so it reaching the host intact shows
    // the argument kept all 64 bits.
    transport.GetCustomTickPosition (&ticks, 9600000000LL);

    ASSERT_EQ (host.transport.Calls().size(), 1u);
    // The first recorded argument is the output pointer and the second is the sample position,
    // printed as its full decimal value.
    EXPECT_EQ (host.transport.Calls()[0].arguments, "pointer,9600000000");
}
} // namespace
