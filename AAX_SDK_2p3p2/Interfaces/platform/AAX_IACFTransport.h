/*
 * Declares the host transport as abstract interfaces the plug-in calls through. Every method
 * reports through its out pointers and returns an AAX_Result. The second interface adds timeline
 * selection, timecode, feet-and-frames and metronome queries to the first. Neither can be deleted
 * through its pointer; lifetime goes through the reference count inherited from IACFUnknown.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "platform/IACFUnknown.h"

// The host's transport. Tick positions count 960000 per quarter note.
class AAX_IACFTransport : public IACFUnknown
{
public:
    virtual AAX_Result GetCurrentTempo (double* outBeatsPerMinute) const = 0;
    virtual AAX_Result GetCurrentMeter (int32_t* outNumerator, int32_t* outDenominator) const = 0;
    virtual AAX_Result IsTransportPlaying (bool* outIsPlaying) const = 0;
    virtual AAX_Result GetCurrentTickPosition (int64_t* outTicks) const = 0;
    virtual AAX_Result GetCurrentLoopPosition (bool* outLooping, int64_t* outStartTick, int64_t* outEndTick) const = 0;
    virtual AAX_Result GetCurrentNativeSampleLocation (int64_t* outSampleLocation) const = 0;
    // Unlike the current-position getters above, this and the next method take the sample location
    // to answer for as an argument.
    virtual AAX_Result GetCustomTickPosition (int64_t* outTicks, int64_t sampleLocation) const = 0;
    virtual AAX_Result GetBarBeatPosition (int32_t* outBars, int32_t* outBeats, int64_t* outDisplayTicks,
                                           int64_t sampleLocation) const = 0;
    virtual AAX_Result GetTicksPerQuarter (uint32_t* outTicks) const = 0;
    virtual AAX_Result GetCurrentTicksPerBeat (uint32_t* outTicks) const = 0;

protected:
    ~AAX_IACFTransport() = default;
};

class AAX_IACFTransport_V2 : public AAX_IACFTransport
{
public:
    virtual AAX_Result GetTimelineSelectionStartPosition (int64_t* outSampleLocation) const = 0;
    virtual AAX_Result GetTimeCodeInfo (AAX_EFrameRate* outFrameRate, int32_t* outOffset) const = 0;
    virtual AAX_Result GetFeetFramesInfo (int32_t* outFeetFramesRate, int64_t* outOffset) const = 0;
    virtual AAX_Result IsMetronomeEnabled (int32_t* outEnabled) const = 0;

protected:
    ~AAX_IACFTransport_V2() = default;
};
