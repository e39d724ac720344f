/*
 * Makes hosts treat this boolean parameter as a meta-parameter, always.
 */
#include "MetaAudioParameterBool.h"

bool MetaAudioParameterBool::isMetaParameter() const
{
    return true;
}
