/*
 * Checks the 16-byte interface and class identifiers used to query host objects. A helper formats
 * an identifier as braced hex text. With it, the tests check that equality compares every byte,
 * that no two listed identifiers are the same, and that the fields print in the expected order.
 */
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Fails to compile if the identifier type ever gains padding or changes size.
static_assert (sizeof (acfUID) == 16, "an identifier is exactly 16 bytes, as the host lays it out");

// Prints Data1 as 8 hex digits, Data2 and Data3 as 4 each, then the eight Data4 bytes split 2 and
// 6; the result is 38 characters, so 40 bytes leaves room for the terminator.
std::string guidText (const acfUID& id)
{
    char text[40];
    std::snprintf (text, sizeof (text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", id.Data1, id.Data2,
                   id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                   id.Data4[7]);
    return text;
}

// 41 identifiers, so the distinctness test below makes 41×40/2 = 820 pairwise comparisons.
const std::vector<const acfUID*> publishedIds = {
    &IID_IACFUnknown,
    &IID_IACFComponentFactory,
    &IID_IACFPluginDefinition,
    &IID_IACFDefinition,
    &IID_AAX_IACFEffectParameters,
    &IID_AAX_IACFEffectParameters_V2,
    &IID_AAX_IACFEffectParameters_V3,
    &IID_AAX_IACFEffectParameters_V4,
    &IID_AAX_IACFEffectGUI,
    &IID_AAX_IACFController,
    &IID_AAX_IACFController_V2,
    &IID_AAX_IACFController_V3,
    &IID_AAX_IACFPageTableController,
    &IID_AAX_IACFPageTableController_V2,
    &IID_AAX_IACFTransport,
    &IID_AAX_IACFTransport_V2,
    &IID_AAX_IACFAutomationDelegate,
    &IID_AAX_IACFViewContainer,
    &IID_AAX_IACFViewContainer_V2,
    &IID_AAX_IACFPageTable,
    &IID_AAX_IACFPageTable_V2,
    &IID_AAX_IACFHostServices,
    &IID_AAX_IACFHostServices_V2,
    &IID_AAX_IACFHostServices_V3,
    &IID_AAX_IACFCollection,
    &IID_AAX_IACFDescriptionHost,
    &IID_AAX_IACFEffectDescriptor,
    &IID_AAX_IACFEffectDescriptor_V2,
    &IID_AAX_IACFComponentDescriptor,
    &IID_AAX_IACFComponentDescriptor_V2,
    &IID_AAX_IACFComponentDescriptor_V3,
    &IID_AAX_IACFPropertyMap,
    &IID_AAX_IACFPropertyMap_V2,
    &IID_AAX_IACFPropertyMap_V3,
    &IID_AAX_IACFFeatureInfo,
    &CLSID_AAX_HostServices,
    &CLSID_AAX_PageTable,
    &CLSID_AAX_Collection,
    &CLSID_AAX_EffectDescriptor,
    &CLSID_AAX_ComponentDescriptor,
    &CLSID_AAX_PropertyMap,
};

TEST (acfUID, EqualOnlyWhenAllSixteenBytesAre)
{
    acfUID changed = IID_AAX_IACFController;
    EXPECT_TRUE (changed == IID_AAX_IACFController);

    // Flips only the lowest bit of the last byte; a one-bit change anywhere must break equality.
    changed.Data4[7] ^= 1;
    EXPECT_FALSE (changed == IID_AAX_IACFController);
    EXPECT_TRUE (changed != IID_AAX_IACFController);

    changed = IID_AAX_IACFController;
    // 0x100 flips a bit in the upper byte of Data3, a different field from the first case.
    changed.Data3 ^= 0x100;
    EXPECT_TRUE (changed != IID_AAX_IACFController);
}

TEST (acfUID, PublishedIdentifiersAreDistinct)
{
    for (size_t i = 0; i < publishedIds.size(); ++i)
        for (size_t j = i + 1; j < publishedIds.size(); ++j)
            EXPECT_NE (*publishedIds[i], *publishedIds[j]) << guidText (*publishedIds[i]);
}

TEST (acfUID, WordsAndBytesStandWhereTheTextFormPutsThem)
{
    // Because Data1 to Data3 are printed as whole numbers and Data4 byte by byte, these checks pin
    // each field's value without depending on the machine's byte order.
    EXPECT_EQ (guidText (IID_IACFUnknown), "{00000000-0000-0000-C000-000000000046}");
    EXPECT_EQ (guidText (IID_AAX_IACFController), "{9D5E3E3D-52DC-5EFB-2018-DE1DE2E63F4E}");
    EXPECT_EQ (guidText (CLSID_AAX_HostServices), "{88882C2D-EBBC-42EF-C0AB-8981B0BD0CCA}");
    EXPECT_EQ (guidText (IID_AAX_IACFHostServices_V2), "{A207EE9E-B442-11E4-A71E-12E3F512A338}");
}
} // namespace
