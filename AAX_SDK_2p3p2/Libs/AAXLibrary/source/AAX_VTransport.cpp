/*
 * Wraps the host transport so a plug-in can read tempo, meter, play state and timeline positions.
 * The constructor queries two interface versions from the host object. Tempo, meter, tick, loop
 * and bar-beat queries need the first version, while selection, time-code, feet-frames and
 * metronome queries need the second. Every getter clears its outputs with AAX_ClearOut when its
 * version is missing. It then returns AAX_ERROR_NULL_OBJECT for first-version calls and
 * AAX_ERROR_UNIMPLEMENTED for second-version calls, which separates having no transport at all
 * from lacking only the newer calls.
 */
#include "AAX_VTransport.h"

#include "AAX_Errors.h"
#include "AAX_ProxyAnswers.h"
#include "platform/ACFInterfaceIds.h"

AAX_VTransport::AAX_VTransport (IACFUnknown* host)
{
    // Each query stands alone: a host offering only the first version leaves transportV2 empty
    // while the first-version calls keep working.
    transportV1.Query (host, IID_AAX_IACFTransport);
    transportV2.Query (host, IID_AAX_IACFTransport_V2);
}

// Tempo comes back through the pointer in beats per minute. Outputs are cleared only when the
// interface is missing, not when the host call itself fails.
AAX_Result AAX_VTransport::GetCurrentTempo (double* outBeatsPerMinute) const
{
    if (transportV1)
        return transportV1->GetCurrentTempo (outBeatsPerMinute);

    AAX_ClearOut (outBeatsPerMinute);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentMeter (int32_t* outNumerator, int32_t* outDenominator) const
{
    if (transportV1)
        return transportV1->GetCurrentMeter (outNumerator, outDenominator);

    AAX_ClearOut (outNumerator);
    AAX_ClearOut (outDenominator);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::IsTransportPlaying (bool* outIsPlaying) const
{
    if (transportV1)
        return transportV1->IsTransportPlaying (outIsPlaying);

    AAX_ClearOut (outIsPlaying);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTickPosition (int64_t* outTicks) const
{
    if (transportV1)
        return transportV1->GetCurrentTickPosition (outTicks);

    AAX_ClearOut (outTicks);
    return AAX_ERROR_NULL_OBJECT;
}

// With no transport, all three outputs are cleared, so the loop flag and both bounds come back
// cleared together rather than left over from an earlier call.
AAX_Result AAX_VTransport::GetCurrentLoopPosition (bool* outLooping, int64_t* outStartTick, int64_t* outEndTick) const
{
    if (transportV1)
        return transportV1->GetCurrentLoopPosition (outLooping, outStartTick, outEndTick);

    AAX_ClearOut (outLooping);
    AAX_ClearOut (outStartTick);
    AAX_ClearOut (outEndTick);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const
{
    if (transportV1)
        return transportV1->GetCurrentNativeSampleLocation (outSampleLocation);

    AAX_ClearOut (outSampleLocation);
    return AAX_ERROR_NULL_OBJECT;
}

// sampleLocation is an input passed straight to the host; only outTicks is cleared on the fallback
// path.
AAX_Result AAX_VTransport::GetCustomTickPosition (int64_t* outTicks, int64_t sampleLocation) const
{
    if (transportV1)
        return transportV1->GetCustomTickPosition (outTicks, sampleLocation);

    AAX_ClearOut (outTicks);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetBarBeatPosition (int32_t* outBars, int32_t* outBeats, int64_t* outDisplayTicks,
                                               int64_t sampleLocation) const
{
    if (transportV1)
        return transportV1->GetBarBeatPosition (outBars, outBeats, outDisplayTicks, sampleLocation);

    AAX_ClearOut (outBars);
    AAX_ClearOut (outBeats);
    AAX_ClearOut (outDisplayTicks);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTicksPerQuarter (uint32_t* outTicks) const
{
    if (transportV1)
        return transportV1->GetTicksPerQuarter (outTicks);

    AAX_ClearOut (outTicks);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetCurrentTicksPerBeat (uint32_t* outTicks) const
{
    if (transportV1)
        return transportV1->GetCurrentTicksPerBeat (outTicks);

    AAX_ClearOut (outTicks);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VTransport::GetTimelineSelectionStartPosition (int64_t* outSampleLocation) const
{
    if (transportV2)
        return transportV2->GetTimelineSelectionStartPosition (outSampleLocation);

    AAX_ClearOut (outSampleLocation);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetTimeCodeInfo (AAX_EFrameRate* outFrameRate, int32_t* outOffset) const
{
    if (transportV2)
        return transportV2->GetTimeCodeInfo (outFrameRate, outOffset);

    AAX_ClearOut (outFrameRate);
    AAX_ClearOut (outOffset);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::GetFeetFramesInfo (int32_t* outFeetFramesRate, int64_t* outOffset) const
{
    if (transportV2)
        return transportV2->GetFeetFramesInfo (outFeetFramesRate, outOffset);

    AAX_ClearOut (outFeetFramesRate);
    AAX_ClearOut (outOffset);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VTransport::IsMetronomeEnabled (int32_t* outEnabled) const
{
    if (transportV2)
        return transportV2->IsMetronomeEnabled (outEnabled);

    AAX_ClearOut (outEnabled);
    return AAX_ERROR_UNIMPLEMENTED;
}
