/*
 * Declares the abstract interface that describes one effect. Components and property maps come
 * from its factory methods and are passed back through AddComponent and SetProperties. Names,
 * categories, procedures, resources, meters and MIDI nodes are added directly.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IComponentDescriptor;
class AAX_IPropertyMap;

// One effect of the package: names, category, creation procedures and components.
class AAX_IEffectDescriptor
{
public:
    virtual ~AAX_IEffectDescriptor() = default;

    virtual AAX_IComponentDescriptor* NewComponentDescriptor() = 0;
    virtual AAX_Result AddComponent (AAX_IComponentDescriptor* componentDescriptor) = 0;
    virtual AAX_Result AddName (const char* name) = 0;
    virtual AAX_Result AddCategory (uint32_t category) = 0;
    // Ties a bypass parameter to one category.
    virtual AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId) = 0;
    // The procedure travels as an untyped pointer, with its kind named by procedureKind.
    virtual AAX_Result AddProcPtr (void* procedure, AAX_CProcPtrID procedureKind) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result SetProperties (AAX_IPropertyMap* properties) = 0;
    virtual AAX_Result AddResourceInfo (AAX_EResourceType resourceType, const char* info) = 0;
    virtual AAX_Result AddMeterDescription (AAX_CTypeID meterId, const char* name, AAX_IPropertyMap* properties) = 0;
    virtual AAX_Result AddControlMIDINode (AAX_CTypeID nodeId, AAX_EMIDINodeType nodeType, const char* name,
                                           uint32_t channelMask) = 0;
};
