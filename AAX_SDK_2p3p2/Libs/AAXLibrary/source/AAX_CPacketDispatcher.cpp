#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID, AAX_CFieldIndex)
{
    return AAX_ERROR_UNIMPLEMENTED;
}
