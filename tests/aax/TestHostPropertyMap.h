#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFPropertyMap.h"

#include <map>

// A host property map, versions 1 to 3, keeping what it is given; slots log as "propertyMap".
class TestHostPropertyMap : public TestHostObject<AAX_IACFPropertyMap_V3>
{
public:
    TestHostPropertyMap (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_CBoolean GetProperty (int32_t propertyId, AAX_CPropertyValue* outValue) const override;
    AAX_Result AddProperty (int32_t propertyId, AAX_CPropertyValue value) override;
    AAX_Result RemoveProperty (int32_t propertyId) override;
    AAX_Result AddPropertyWithIDArray (int32_t propertyId, const void* values, uint32_t numValues) override;
    AAX_CBoolean GetPropertyWithIDArray (int32_t propertyId, const void** outValues,
                                         uint32_t* outNumValues) const override;
    AAX_CBoolean GetPointerProperty (int32_t propertyId, const void** outValue) const override;
    AAX_Result AddPointerProperty (int32_t propertyId, const void* value) override;

    // Answers 0 from every slot that answers a result, as a working host does.
    void AnswerSuccess();

    std::map<int32_t, AAX_CPropertyValue> values;
    std::map<int32_t, const void*> pointers;
};
