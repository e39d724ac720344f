/*
 * Declares the test host's transport, whose queries are all const overrides, so a library can call
 * them through a const interface while each one still logs.
 */
#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFTransport.h"

// The host's transport, versions 1 and 2; slots log as "transport".
class TestHostTransport : public TestHostObject<AAX_IACFTransport_V2>
{
public:
    TestHostTransport (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    // Answers only the slot's set result; the tempo is never written.
    AAX_Result GetCurrentTempo (double* outBeatsPerMinute) const override;
    AAX_Result GetCurrentMeter (int32_t* outNumerator, int32_t* outDenominator) const override;
    AAX_Result IsTransportPlaying (bool* outIsPlaying) const override;
    AAX_Result GetCurrentTickPosition (int64_t* outTicks) const override;
    // Reports three outputs at once, and each is logged as its own pointer.
    AAX_Result GetCurrentLoopPosition (bool* outLooping, int64_t* outStartTick, int64_t* outEndTick) const override;
    AAX_Result GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const override;
    AAX_Result GetCustomTickPosition (int64_t* outTicks, int64_t sampleLocation) const override;
    // Unlike the other position queries, this one and GetCustomTickPosition take a sample location
    // as input, and it is logged as a number.
    AAX_Result GetBarBeatPosition (int32_t* outBars, int32_t* outBeats, int64_t* outDisplayTicks,
                                   int64_t sampleLocation) const override;
    AAX_Result GetTicksPerQuarter (uint32_t* outTicks) const override;
    AAX_Result GetCurrentTicksPerBeat (uint32_t* outTicks) const override;
    AAX_Result GetTimelineSelectionStartPosition (int64_t* outSampleLocation) const override;
    AAX_Result GetTimeCodeInfo (AAX_EFrameRate* outFrameRate, int32_t* outOffset) const override;
    AAX_Result GetFeetFramesInfo (int32_t* outFeetFramesRate, int64_t* outOffset) const override;
    AAX_Result IsMetronomeEnabled (int32_t* outEnabled) const override;
};
