/*
 * Checks the description proxies AAX_VCollection, AAX_VEffectDescriptor, AAX_VComponentDescriptor
 * and AAX_VPropertyMap over a TestRegistrationHost. That host's services are installed as the
 * host-services proxy, so traces and assertion reports land in host.services. The three
 * descriptors' forwarding tables run through ExpectForwarding with the versions each host object
 * keeps. Other tests cover the manual process-procedure path, property-map filtering of stem
 * formats and pointer properties, feature properties from a description host, and hosts whose
 * factory answers null. host.prepareMade edits each object the host makes afterwards, so it is set
 * before the proxy is built. TearDown checks the ledger after each fixture test.
 */
#include "ProxySlotCase.h"
#include "TestRegistrationHost.h"

#include "AAX_Errors.h"
#include "AAX_IFeatureInfo.h"
#include "AAX_UIDs.h"
#include "AAX_VCollection.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VHostServices.h"
#include "AAX_VPropertyMap.h"
#include "platform/ACFInterfaceIds.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Property numbers and results as the host defines them.
constexpr int32_t nativeTypeId = 13;
constexpr int32_t audioSuiteTypeId = 14;
constexpr int32_t tiTypeId = 15;
constexpr int32_t nativeProcessProc = 36;
constexpr int32_t tiDllFileName = 39;
constexpr int32_t tiProcessProc = 40;
// In the pointer-property test, number 36 is kept while this number is refused when the host map
// lacks its third version.
constexpr int32_t firstUnstoredPointerProperty = 43;
constexpr int32_t inputStemFormat = 51;
constexpr int32_t outputStemFormat = 52;
constexpr int32_t audioBufferLength = 54;
constexpr AAX_Result bufferOverflow = -20046;
constexpr AAX_Result propertyUndefined = -20039;

constexpr int32_t stemFormat (uint32_t layoutIndex, uint32_t channels)
{
    // Puts the layout index in the upper 16 bits and the channel count in the lower 16. For
    // example, stemFormat (13, 9) is 13 << 16 | 9 = 851977.
    return static_cast<int32_t> ((layoutIndex << 16) | channels);
}

AAX_EProperty property (int32_t id)
{
    return static_cast<AAX_EProperty> (id);
}

// An empty function whose address serves as a native process procedure.
void hostProcedure() {}

void withoutVersion (TestRegistrationHost& host, const acfUID& interfaceId)
{
    // Captures the id by value. Each object the host makes after this call drops that interface,
    // so it must be called before the proxy is built.
    host.prepareMade = [interfaceId] (TestHostObjectBase& made) { made.Remove (interfaceId); };
}

// A registration host with its services started, so that traces and assertion reports reach it.
class DescriptionProxies : public ::testing::Test
{
protected:
    void SetUp() override { AAX_VHostServices::Set (host.Unknown()); }

    void TearDown() override
    {
        AAX_VHostServices::Set (nullptr);
        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }

    TestRegistrationHost host;
};

struct ProcessProcCase
{
    const char* name;
    // Type-id properties to set to 1 on the map. They decide which procedures are wanted.
    std::vector<int32_t> typeIds;
    // Room in the identifier array, counting the 0 end mark.
    int32_t capacity;
    AAX_Result expectedResult;
    // The identifiers the host should hand out, in order, before the end mark.
    std::vector<int32_t> expectedIds;
};

void PrintTo (const ProcessProcCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Each wanted procedure takes one slot, and the list takes one more for its 0 end mark. Native and
// TI together therefore need 3, so a capacity of 2 overflows. On overflow, the identifier array is
// left untouched.
const ProcessProcCase processProcCases[] = {
    {"nothing wanted, room for the end mark", {}, 1, 0, {}},
    {"nothing wanted, no room", {}, 0, bufferOverflow, {}},
    {"native, no room for the end mark", {nativeTypeId}, 1, bufferOverflow, {}},
    {"native", {nativeTypeId}, 2, 0, {101}},
    {"offline native", {audioSuiteTypeId}, 2, 0, {101}},
    {"TI", {tiTypeId}, 2, 0, {101}},
    {"native and TI, one short", {nativeTypeId, tiTypeId}, 2, bufferOverflow, {}},
    {"native and TI", {nativeTypeId, tiTypeId}, 3, 0, {101, 102}},
};

class ManualProcessProcs : public DescriptionProxies, public ::testing::WithParamInterface<ProcessProcCase>
{
};
} // namespace

// Hosts without the component descriptor's third version get the procedures one at a time.
TEST_P (ManualProcessProcs, RegisterEachWantedProcedureAndListTheirIdentifiers)
{
    const auto& row = GetParam();
    host.AnswerSuccess();
    // Removing the third version forces the manual path under test.
    withoutVersion (host, IID_AAX_IACFComponentDescriptor_V3);

    AAX_VComponentDescriptor component (host.Unknown());
    auto* properties = component.NewPropertyMap();
    ASSERT_NE (properties, nullptr);

    for (const auto typeId : row.typeIds)
        properties->AddProperty (property (typeId), 1);

    // All three procedure pointers are always added. Only the type ids decide what gets
    // registered.
    properties->AddPointerProperty (property (nativeProcessProc), reinterpret_cast<const void*> (&hostProcedure));
    properties->AddPointerProperty (property (tiDllFileName), static_cast<const void*> ("dsp.dll"));
    properties->AddPointerProperty (property (tiProcessProc), static_cast<const void*> ("process"));

    // Four slots prefilled with -1, so any slot the proxy does not write stays -1.
    std::vector<int32_t> identifiers (4, -1);
    EXPECT_EQ (component.AddProcessProcWithProperties (properties, identifiers.data(), row.capacity),
               row.expectedResult);

    auto expected = std::vector<int32_t> (4, -1);

    if (row.expectedResult == 0)
    {
        std::copy (row.expectedIds.begin(), row.expectedIds.end(), expected.begin());
        // On success, a 0 follows the expected identifiers. For native and TI, the array becomes
        // {101, 102, 0, -1}.
        expected[row.expectedIds.size()] = 0;
    }

    EXPECT_EQ (identifiers, expected);
}

INSTANTIATE_TEST_SUITE_P (AAX_VComponentDescriptor, ManualProcessProcs, ::testing::ValuesIn (processProcCases),
                          TestCaseName<ProcessProcCase>);

TEST_F (DescriptionProxies, AMissingNativeProcedureIsTracedOnceAndPassedOnAsNull)
{
    host.AnswerSuccess();
    withoutVersion (host, IID_AAX_IACFComponentDescriptor_V3);
    AAX_VComponentDescriptor component (host.Unknown());
    auto* properties = component.NewPropertyMap();
    // The native type is wanted, but no native procedure pointer was added.
    properties->AddProperty (property (nativeTypeId), 1);

    int32_t identifiers[2] = {};
    EXPECT_EQ (component.AddProcessProcWithProperties (properties, identifiers, 2), 0);

    // The missing value is traced once at library priority, and the procedure is still registered,
    // with a null pointer.
    ASSERT_EQ (host.services.traces.size(), 1u);
    EXPECT_EQ (host.services.traces[0].priority, 0x08000000);
    EXPECT_EQ (
        host.services.traces[0].message,
        "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for AAX_eProperty_NativeProcessProc");

    const auto& hostComponent = *host.componentDescriptors.front();
    ASSERT_EQ (hostComponent.processProcs.size(), 1u);
    EXPECT_EQ (hostComponent.processProcs[0].procedure, nullptr);
}

TEST_F (DescriptionProxies, TheBufferLengthPropertyIsLeftOutOfACopyForTheHost)
{
    host.AnswerSuccess();
    withoutVersion (host, IID_AAX_IACFComponentDescriptor_V3);

    {
        AAX_VComponentDescriptor component (host.Unknown());
        auto* properties = component.NewPropertyMap();
        properties->AddProperty (property (nativeTypeId), 7);
        // The buffer length goes into the caller's map but must not reach the copy that the host
        // receives.
        properties->AddProperty (property (audioBufferLength), 5);
        properties->AddPointerProperty (property (nativeProcessProc), reinterpret_cast<const void*> (&hostProcedure));

        int32_t identifiers[2] = {};
        EXPECT_EQ (component.AddProcessProcWithProperties (properties, identifiers, 2), 0);

        // given is the host map behind the caller's properties, and passed is what the host
        // component received.
        const auto& given = *host.propertyMaps.front();
        const auto& passed = host.componentDescriptors.front()->processProcs.at (0);
        // The host gets a different map from the one the caller filled.
        EXPECT_NE (passed.propertyMap, static_cast<const AAX_IACFPropertyMap*> (&given));
        EXPECT_EQ (passed.properties, (std::map<int32_t, AAX_CPropertyValue>{{nativeTypeId, 7}}));
        // The caller's map keeps its buffer length. Only the copy leaves it out.
        EXPECT_EQ (given.values.count (audioBufferLength), 1u);
        EXPECT_EQ (passed.procedure, reinterpret_cast<const void*> (&hostProcedure));
        // No assertion is reported along this path.
        EXPECT_TRUE (host.services.assertions.empty());
    }

    // The copy belongs to the component descriptor and went with it.
    EXPECT_EQ (host.propertyMaps.size(), 2u);
    EXPECT_EQ (host.propertyMaps.back()->References(), 0u);
}

TEST_F (DescriptionProxies, PointerPropertiesStayInTheProxyWhenTheHostMapCannotHoldThem)
{
    // The host map lacks its third version, so pointer properties can only live in the proxy.
    withoutVersion (host, IID_AAX_IACFPropertyMap_V3);
    std::unique_ptr<AAX_VPropertyMap> map (AAX_VPropertyMap::Create (host.Unknown()));
    ASSERT_NE (map, nullptr);

    int value = 0;
    // Number 36 is kept by the proxy itself and reads back the same address.
    EXPECT_EQ (map->AddPointerProperty (property (nativeProcessProc), static_cast<const void*> (&value)), 0);
    const void* readBack = nullptr;
    EXPECT_TRUE (map->GetPointerProperty (property (nativeProcessProc), &readBack));
    EXPECT_EQ (readBack, &value);

    // Number 43 is refused with AAX_ERROR_UNIMPLEMENTED, so the read below finds nothing.
    EXPECT_EQ (map->AddPointerProperty (property (firstUnstoredPointerProperty), static_cast<const void*> (&value)),
               AAX_ERROR_UNIMPLEMENTED);
    EXPECT_FALSE (map->GetPointerProperty (property (firstUnstoredPointerProperty), &readBack));
    // Neither pointer reaches the host's map.
    EXPECT_TRUE (host.propertyMaps.front()->pointers.empty());
}

namespace
{
struct StemFormatCase
{
    const char* name;
    int32_t propertyId;
    int32_t value;
    // When true, the host offers a description host. In the table, that lets index 13 through.
    bool hostDescribesItself;
    // Whether the value should reach the host map. When it should not, AddProperty answers
    // propertyUndefined and stores nothing.
    bool forwarded;
};

void PrintTo (const StemFormatCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// On an old host, input and output stem formats with layout index 13 are refused while index 12
// passes. The no-stem and any-stem values pass even though their upper 16 bits exceed 13. The same
// index-13 value under property 11 is not checked at all.
const StemFormatCase stemFormatCases[] = {
    {"input index 13 on an old host", inputStemFormat, stemFormat (13, 9), false, false},
    {"output index 13 on an old host", outputStemFormat, stemFormat (13, 9), false, false},
    {"index 13 on a host that describes itself", inputStemFormat, stemFormat (13, 9), true, true},
    {"index 12 on an old host", inputStemFormat, stemFormat (12, 8), false, true},
    {"no stem on an old host", inputStemFormat, static_cast<int32_t> (0xFF9C0000u), false, true},
    {"any stem on an old host", outputStemFormat, static_cast<int32_t> (0xFFFF0000u), false, true},
    {"another property with a large value", 11, stemFormat (13, 9), false, true},
};

class StemFormatCheck : public DescriptionProxies, public ::testing::WithParamInterface<StemFormatCase>
{
};
} // namespace

TEST_P (StemFormatCheck, OldHostsAreGivenOnlyTheStemFormatsTheyKnow)
{
    const auto& row = GetParam();

    // The description host is offered before the map is made.
    if (row.hostDescribesItself)
        host.OfferDescriptionHost();

    std::unique_ptr<AAX_VPropertyMap> map (AAX_VPropertyMap::Create (host.Unknown()));
    ASSERT_NE (map, nullptr);

    const AAX_Result result = map->AddProperty (property (row.propertyId), row.value);
    const auto& hostMap = *host.propertyMaps.front();

    if (row.forwarded)
    {
        // A forwarded value returns the fake host's 1004 and is stored unchanged.
        EXPECT_EQ (result, 1004);
        EXPECT_EQ (hostMap.values.at (row.propertyId), row.value);
    }
    else
    {
        EXPECT_EQ (result, propertyUndefined);
        EXPECT_TRUE (hostMap.values.empty());
    }
}

INSTANTIATE_TEST_SUITE_P (AAX_VPropertyMap, StemFormatCheck, ::testing::ValuesIn (stemFormatCases),
                          TestCaseName<StemFormatCase>);

TEST_F (DescriptionProxies, WithoutADescriptionHostTheCollectionOffersNone)
{
    AAX_VCollection collection (host.Unknown());
    // No description host was offered, so both the non-const and the const accessor give null.
    EXPECT_EQ (collection.DescriptionHost(), nullptr);
    EXPECT_EQ (static_cast<const AAX_VCollection&> (collection).DescriptionHost(), nullptr);
}

// What the host hands over counted must be released again: the ledger balances only when it is.
TEST_F (DescriptionProxies, FeaturePropertiesComeFromTheHostAndAreReleased)
{
    host.OfferDescriptionHost();
    // Marks stem format (1, 2) as supported in the host's feature data and leaves (2, 3) unset.
    host.stemFormatSupport.values[stemFormat (1, 2)] = AAX_eSupportLevel_Supported;

    AAX_VCollection collection (host.Unknown());
    auto* descriptionHost = collection.DescriptionHost();
    ASSERT_NE (descriptionHost, nullptr);

    // The caller owns the feature object, and unique_ptr releases it before TearDown checks the
    // ledger.
    std::unique_ptr<const AAX_IFeatureInfo> feature (
        descriptionHost->AcquireFeatureProperties (AAXATTR_ClientFeature_StemFormat));
    ASSERT_NE (feature, nullptr);
    EXPECT_EQ (feature->ID(), AAXATTR_ClientFeature_StemFormat);

    AAX_ESupportLevel level = AAX_eSupportLevel_Uninitialized;
    EXPECT_EQ (feature->SupportLevel (level), 0);
    // The overall level is ByProperty. The per-format answers are read from the feature's property
    // map below.
    EXPECT_EQ (level, AAX_eSupportLevel_ByProperty);

    std::unique_ptr<const AAX_IPropertyMap> properties (feature->AcquireProperties());
    ASSERT_NE (properties, nullptr);
    AAX_CPropertyValue support = 0;
    // Stem-format numbers serve as property ids in this map.
    EXPECT_TRUE (properties->GetProperty (property (stemFormat (1, 2)), &support));
    EXPECT_EQ (support, AAX_eSupportLevel_Supported);
    EXPECT_FALSE (properties->GetProperty (property (stemFormat (2, 3)), &support));

    // An id for which the host has no feature gives null.
    EXPECT_EQ (descriptionHost->AcquireFeatureProperties (IID_IACFUnknown), nullptr);
}

namespace
{
using ComponentRow = ProxySlotCase<AAX_VComponentDescriptor>;

// The component descriptor's forwarding table: proxy slots 1 to 15, 18 and 19.
const std::vector<ComponentRow>& componentRows()
{
    // Host slots do not follow proxy order. Row 15 reaches slot 4, row 13 reaches slot 18, and row
    // 11 needs version 2 and reaches slot 19.
    static const std::vector<ComponentRow> rows = {
        {"1 clear", [] (AAX_VComponentDescriptor& c) { return c.Clear(); }, 3, 1, -20004},
        {"2 audio in", [] (AAX_VComponentDescriptor& c) { return c.AddAudioIn (0); }, 5, 1, -20004},
        {"3 audio out", [] (AAX_VComponentDescriptor& c) { return c.AddAudioOut (1); }, 6, 1, -20004},
        {"4 buffer length", [] (AAX_VComponentDescriptor& c) { return c.AddAudioBufferLength (2); }, 7, 1, -20004},
        {"5 sample rate", [] (AAX_VComponentDescriptor& c) { return c.AddSampleRate (3); }, 8, 1, -20004},
        {"6 clock", [] (AAX_VComponentDescriptor& c) { return c.AddClock (3); }, 9, 1, -20004},
        {"7 side chain", [] (AAX_VComponentDescriptor& c) { return c.AddSideChainIn (7); }, 10, 1, -20004},
        {"8 data in port",
         [] (AAX_VComponentDescriptor& c) { return c.AddDataInPort (3, 4, AAX_eDataInPortType_Buffered); }, 11, 1,
         -20004},
        {"9 aux output stem", [] (AAX_VComponentDescriptor& c) { return c.AddAuxOutputStem (0, 2, "aux"); }, 12, 1,
         -20004},
        {"10 private data", [] (AAX_VComponentDescriptor& c) { return c.AddPrivateData (4, 8, 0); }, 13, 1, -20004},
        {"11 MIDI node",
         [] (AAX_VComponentDescriptor& c) { return c.AddMIDINode (5, AAX_eMIDINodeType_LocalInput, "in", 1); }, 19, 2,
         -20009},
        {"12 DMA instance", [] (AAX_VComponentDescriptor& c) { return c.AddDmaInstance (5, 1); }, 14, 1, -20004},
        {"13 meters",
         [] (AAX_VComponentDescriptor& c)
         {
             const AAX_CTypeID meters[] = {1, 2};
             return c.AddMeters (6, meters, 2);
         },
         18, 1, -20004},
        {"14 temporary data", [] (AAX_VComponentDescriptor& c) { return c.AddTemporaryData (5, 16); }, 15, 1, -20004},
        {"15 reserved field", [] (AAX_VComponentDescriptor& c) { return c.AddReservedField (5, 1); }, 4, 1, -20004},
        {"18 native procedure",
         [] (AAX_VComponentDescriptor& c)
         { return c.AddProcessProcNative (nullptr, nullptr, nullptr, nullptr, nullptr); },
         16, 1, -20004},
        {"19 TI procedure",
         [] (AAX_VComponentDescriptor& c)
         { return c.AddProcessProcTI ("dsp.dll", "process", nullptr, nullptr, nullptr, nullptr); },
         17, 1, -20004},
    };
    return rows;
}
} // namespace

TEST_F (DescriptionProxies, ComponentDescriptorForwardsToEachVersionItHas)
{
    AAX_VComponentDescriptor component (host.Unknown());
    // The proxy's host object is taken to be the last component descriptor the host made.
    ExpectForwarding (componentRows(), component, *host.componentDescriptors.back(), "componentDescriptor", {1, 2, 3});
}

TEST_F (DescriptionProxies, ComponentDescriptorWithoutLaterVersionsAnswersUnimplemented)
{
    // With both later versions removed, only version-1 rows reach the host.
    host.prepareMade = [] (TestHostObjectBase& made)
    {
        made.Remove (IID_AAX_IACFComponentDescriptor_V2);
        made.Remove (IID_AAX_IACFComponentDescriptor_V3);
    };
    AAX_VComponentDescriptor component (host.Unknown());
    ExpectForwarding (componentRows(), component, *host.componentDescriptors.back(), "componentDescriptor", {1});

    host.componentDescriptors.back()->ClearCalls();
    // With a null map, AddProcessProcWithProperties answers -20004 and makes no host call.
    EXPECT_EQ (component.AddProcessProcWithProperties (nullptr, nullptr, 0), -20004);
    EXPECT_TRUE (host.componentDescriptors.back()->Calls().empty());
}

TEST_F (DescriptionProxies, ComponentDescriptorWithoutAHostObjectAnswersNullObject)
{
    // The factory makes nothing, so no version is offered. The factory is passed in as the object
    // whose recorded calls the table checks.
    host.factory.FailCreations (true);
    AAX_VComponentDescriptor component (host.Unknown());
    ExpectForwarding (componentRows(), component, host.factory, "componentDescriptor", {});
}

namespace
{
using EffectRow = ProxySlotCase<AAX_VEffectDescriptor>;

// The effect descriptor's forwarding table: proxy slots 2 to 6 and 8 to 11.
const std::vector<EffectRow>& effectRows()
{
    // Row 11 needs version 2 and answers -20009 when that version is missing. The other rows need
    // version 1.
    static const std::vector<EffectRow> rows = {
        {"2 component", [] (AAX_VEffectDescriptor& e) { return e.AddComponent (nullptr); }, 3, 1, -20004},
        {"3 name", [] (AAX_VEffectDescriptor& e) { return e.AddName ("name"); }, 4, 1, -20004},
        {"4 category", [] (AAX_VEffectDescriptor& e) { return e.AddCategory (64); }, 5, 1, -20004},
        {"5 category bypass", [] (AAX_VEffectDescriptor& e) { return e.AddCategoryBypassParameter (64, "id"); }, 6, 1,
         -20004},
        {"6 procedure", [] (AAX_VEffectDescriptor& e) { return e.AddProcPtr (nullptr, 1); }, 7, 1, -20004},
        {"8 properties", [] (AAX_VEffectDescriptor& e) { return e.SetProperties (nullptr); }, 8, 1, -20004},
        {"9 resource", [] (AAX_VEffectDescriptor& e) { return e.AddResourceInfo (AAX_eResourceType_PageTable, "x"); },
         9, 1, -20004},
        {"10 meter", [] (AAX_VEffectDescriptor& e) { return e.AddMeterDescription (1, "meter", nullptr); }, 10, 1,
         -20004},
        {"11 MIDI node",
         [] (AAX_VEffectDescriptor& e) { return e.AddControlMIDINode (1, AAX_eMIDINodeType_Global, "node", 1); }, 11, 2,
         -20009},
    };
    return rows;
}

using CollectionRow = ProxySlotCase<AAX_VCollection>;

// The collection's forwarding table: proxy slots 3, 4, 5 and 7.
const std::vector<CollectionRow>& collectionRows()
{
    // Proxy slots 3, 4, 5 and 7 reach host slots 8 to 11.
    static const std::vector<CollectionRow> rows = {
        {"3 manufacturer", [] (AAX_VCollection& c) { return c.SetManufacturerName ("maker"); }, 8, 1, -20004},
        {"4 package name", [] (AAX_VCollection& c) { return c.AddPackageName ("package"); }, 9, 1, -20004},
        {"5 package version", [] (AAX_VCollection& c) { return c.SetPackageVersion (0x30100); }, 10, 1, -20004},
        {"7 properties", [] (AAX_VCollection& c) { return c.SetProperties (nullptr); }, 11, 1, -20004},
    };
    return rows;
}
} // namespace

TEST_F (DescriptionProxies, EffectDescriptorForwardsToEachVersionItHas)
{
    AAX_VEffectDescriptor effect (host.Unknown());
    ExpectForwarding (effectRows(), effect, *host.effectDescriptors.back(), "effectDescriptor", {1, 2});
}

TEST_F (DescriptionProxies, EffectDescriptorWithoutItsSecondVersionAnswersUnimplemented)
{
    withoutVersion (host, IID_AAX_IACFEffectDescriptor_V2);
    AAX_VEffectDescriptor effect (host.Unknown());
    ExpectForwarding (effectRows(), effect, *host.effectDescriptors.back(), "effectDescriptor", {1});
}

TEST_F (DescriptionProxies, EffectDescriptorWithoutAHostObjectAnswersNullObject)
{
    host.factory.FailCreations (true);
    AAX_VEffectDescriptor effect (host.Unknown());
    ExpectForwarding (effectRows(), effect, host.factory, "effectDescriptor", {});
}

TEST_F (DescriptionProxies, EffectsAndComponentsReachTheHostAsTheirHostDescriptors)
{
    AAX_VCollection collection (host.Unknown());
    auto* effect = collection.NewDescriptor();
    auto* component = effect->NewComponentDescriptor();

    // Both adds return the fake host's answers, 1003 and 1007.
    EXPECT_EQ (effect->AddComponent (component), 1003);
    EXPECT_EQ (collection.AddEffect ("com.example.effect", effect), 1007);

    const auto& hostEffect = *host.effectDescriptors.front();
    ASSERT_EQ (hostEffect.components.size(), 1u);
    // The host effect holds the host's own component descriptor, not the proxy, and the same holds
    // for the collection's effect.
    EXPECT_EQ (hostEffect.components[0], host.componentDescriptors.front().get());
    ASSERT_EQ (host.LastCollection().effects.size(), 1u);
    EXPECT_EQ (host.LastCollection().effects[0].id, "com.example.effect");
    EXPECT_EQ (host.LastCollection().effects[0].descriptor, &hostEffect);
}

TEST_F (DescriptionProxies, CollectionForwardsToItsHostCollection)
{
    AAX_VCollection collection (host.Unknown());
    // The collection is offered only its first version.
    ExpectForwarding (collectionRows(), collection, host.LastCollection(), "collection", {1});

    host.LastCollection().ClearCalls();
    // Adding a null effect answers -20004 without any host call.
    EXPECT_EQ (collection.AddEffect ("com.example.effect", nullptr), -20004);
    EXPECT_TRUE (host.LastCollection().Calls().empty());
}

TEST_F (DescriptionProxies, CollectionWithoutAHostCollectionAnswersNullObject)
{
    host.factory.FailCreations (true);
    AAX_VCollection collection (host.Unknown());
    ExpectForwarding (collectionRows(), collection, host.factory, "collection", {});

    AAX_VEffectDescriptor effect (host.Unknown());
    // Even when given an effect proxy, a collection without a host collection answers -20004.
    EXPECT_EQ (collection.AddEffect ("com.example.effect", &effect), -20004);
}

namespace
{
struct NullFactoryCase
{
    const char* name;
    // Builds one proxy over the given host object and drops it at once, so only construction is
    // under test.
    std::function<void (IACFUnknown* hostObject)> make;
};

void PrintTo (const NullFactoryCase& row, std::ostream* stream)
{
    *stream << row.name;
}

const NullFactoryCase nullFactoryCases[] = {
    {"collection", [] (IACFUnknown* hostObject) { AAX_VCollection collection (hostObject); }},
    {"effect descriptor", [] (IACFUnknown* hostObject) { AAX_VEffectDescriptor effect (hostObject); }},
    {"component descriptor", [] (IACFUnknown* hostObject) { AAX_VComponentDescriptor component (hostObject); }},
};

class NullFactory : public DescriptionProxies, public ::testing::WithParamInterface<NullFactoryCase>
{
};
} // namespace

// A host that says it has a factory and hands over none is at fault: the proxy throws, releasing what it took.
TEST_P (NullFactory, IsThrownAsAPointerFault)
{
    // The registration host answers null when asked for its component factory.
    host.host.AnswerNull (IID_IACFComponentFactory);

    try
    {
        GetParam().make (host.Unknown());
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (int32_t thrown)
    {
        // The fault arrives as a plain int32_t.
        EXPECT_EQ (thrown, static_cast<int32_t> (ACF_E_POINTER));
    }
}

INSTANTIATE_TEST_SUITE_P (AAX_DescriptionProxies, NullFactory, ::testing::ValuesIn (nullFactoryCases),
                          TestCaseName<NullFactoryCase>);

// A property map is optional to whoever asks for one, so the same fault gives no map instead.
TEST_F (DescriptionProxies, APropertyMapFromANullFactoryIsNone)
{
    host.host.AnswerNull (IID_IACFComponentFactory);
    EXPECT_EQ (AAX_VPropertyMap::Create (host.Unknown()), nullptr);
}
