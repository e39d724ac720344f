#pragma once

#include "SnappedAudioParameterBool.h"

// A boolean parameter that hosts treat as a meta-parameter: changing it may change others.
struct MetaAudioParameterBool : public SnappedAudioParameterBool
{
    using SnappedAudioParameterBool::SnappedAudioParameterBool;

    bool isMetaParameter() const override;
};
