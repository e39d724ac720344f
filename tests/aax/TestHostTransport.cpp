/*
 * Stands in for the host's transport, versions 1 and 2, as an object that only logs. Each query
 * records its arguments under "transport", with slots numbered 3 to 16 in declaration order, and
 * returns the result set for that slot. Nothing is written through the output pointers, so a
 * library reading tempo, meter or positions sees whatever its own variables held before the call;
 * the returned result is what a test checks. By default GetCurrentTempo returns 1003 and
 * IsMetronomeEnabled returns 1016.
 */
#include "TestHostTransport.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* transport = "transport";
} // namespace

TestHostTransport::TestHostTransport (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFTransport, static_cast<AAX_IACFTransport*> (this));
    Offer (IID_AAX_IACFTransport_V2, static_cast<AAX_IACFTransport_V2*> (this));
}

AAX_Result TestHostTransport::GetCurrentTempo (double* outBeatsPerMinute) const
{
    // The out pointer is logged only by its address, which lets a test tell which variable the
    // library passed.
    return Record (transport, 3, TestArguments (outBeatsPerMinute));
}

AAX_Result TestHostTransport::GetCurrentMeter (int32_t* outNumerator, int32_t* outDenominator) const
{
    return Record (transport, 4, TestArguments (outNumerator, outDenominator));
}

AAX_Result TestHostTransport::IsTransportPlaying (bool* outIsPlaying) const
{
    return Record (transport, 5, TestArguments (outIsPlaying));
}

AAX_Result TestHostTransport::GetCurrentTickPosition (int64_t* outTicks) const
{
    return Record (transport, 6, TestArguments (outTicks));
}

AAX_Result TestHostTransport::GetCurrentLoopPosition (bool* outLooping, int64_t* outStartTick,
                                                      int64_t* outEndTick) const
{
    return Record (transport, 7, TestArguments (outLooping, outStartTick, outEndTick));
}

AAX_Result TestHostTransport::GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const
{
    return Record (transport, 8, TestArguments (outSampleLocation));
}

AAX_Result TestHostTransport::GetCustomTickPosition (int64_t* outTicks, int64_t sampleLocation) const
{
    // The output pointer comes first in the logged text and the sample location last, matching the
    // parameter order.
    return Record (transport, 9, TestArguments (outTicks, sampleLocation));
}

AAX_Result TestHostTransport::GetBarBeatPosition (int32_t* outBars, int32_t* outBeats, int64_t* outDisplayTicks,
                                                  int64_t sampleLocation) const
{
    return Record (transport, 10, TestArguments (outBars, outBeats, outDisplayTicks, sampleLocation));
}

AAX_Result TestHostTransport::GetTicksPerQuarter (uint32_t* outTicks) const
{
    return Record (transport, 11, TestArguments (outTicks));
}

AAX_Result TestHostTransport::GetCurrentTicksPerBeat (uint32_t* outTicks) const
{
    return Record (transport, 12, TestArguments (outTicks));
}

AAX_Result TestHostTransport::GetTimelineSelectionStartPosition (int64_t* outSampleLocation) const
{
    return Record (transport, 13, TestArguments (outSampleLocation));
}

AAX_Result TestHostTransport::GetTimeCodeInfo (AAX_EFrameRate* outFrameRate, int32_t* outOffset) const
{
    // The frame rate is logged as a pointer as well; the enumeration it points to is never read or
    // set.
    return Record (transport, 14, TestArguments (outFrameRate, outOffset));
}

AAX_Result TestHostTransport::GetFeetFramesInfo (int32_t* outFeetFramesRate, int64_t* outOffset) const
{
    return Record (transport, 15, TestArguments (outFeetFramesRate, outOffset));
}

AAX_Result TestHostTransport::IsMetronomeEnabled (int32_t* outEnabled) const
{
    return Record (transport, 16, TestArguments (outEnabled));
}
