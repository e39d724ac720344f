/*
 * Answers from the switch's boolean state, so a host reads back 0 or 1 whatever normalised value
 * it set.
 */
#include "SnappedAudioParameterBool.h"

float SnappedAudioParameterBool::getValue() const
{
    return get() ? 1.0f : 0.0f;
}
