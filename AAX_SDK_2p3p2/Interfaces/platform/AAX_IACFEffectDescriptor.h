/*
 * Host interface that gathers one effect's name, categories, bypass parameters, components,
 * procedure pointers, properties, resource info and meter descriptions. Version 2 adds a control
 * MIDI node.
 */
#pragma once

#include "AAX.h"
#include "platform/AAX_IACFComponentDescriptor.h"

// One effect of the plug-in's description.
class AAX_IACFEffectDescriptor : public IACFUnknown
{
public:
    // Takes the host's component interface rather than a library descriptor, so a caller must pass
    // the host-side pointer.
    virtual AAX_Result AddComponent (AAX_IACFComponentDescriptor* component) = 0;
    virtual AAX_Result AddName (const char* name) = 0;
    virtual AAX_Result AddCategory (uint32_t category) = 0;
    virtual AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId) = 0;
    virtual AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procId) = 0;
    virtual AAX_Result SetProperties (AAX_IACFPropertyMap* properties) = 0;
    // Resource type here, and node type in version 2, are plain int32_t rather than the library's
    // enums.
    virtual AAX_Result AddResourceInfo (int32_t resourceType, const char* info) = 0;
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterId, const char* meterName,
                                            AAX_IACFPropertyMap* properties) = 0;

protected:
    ~AAX_IACFEffectDescriptor() = default;
};

class AAX_IACFEffectDescriptor_V2 : public AAX_IACFEffectDescriptor
{
public:
    virtual AAX_Result AddControlMIDINode (AAX_CTypeID nodeId, int32_t nodeType, const char* nodeName,
                                           uint32_t channelMask) = 0;

protected:
    ~AAX_IACFEffectDescriptor_V2() = default;
};
