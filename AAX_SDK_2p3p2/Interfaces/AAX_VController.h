/*
 * Wraps the host's controller for one effect instance behind the library's controller interface.
 * Each member holds one version of a host interface: controller versions 1 to 3, the page-table
 * controller and its file-reading version, and the component factory. A slot is empty when the
 * host does not supply that version. The four table-copy methods share the private CreatePageTable
 * template. The class cannot be copied, and its defaulted destructor destroys the held interface
 * pointers along with it.
 */
#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IController.h"
#include "platform/AAX_IACFController.h"
#include "platform/AAX_IACFPageTableController.h"

// The host controller of one effect instance, over whichever versions the host supplies.
class AAX_VController : public AAX_IController
{
public:
    // Throws the failed component-factory query's ACF result as an int32_t when host is not null and has no
    // component factory; whoever builds a controller must catch it before it reaches the host.
    explicit AAX_VController (IACFUnknown* host);
    ~AAX_VController() override = default;

    // Copying is deleted, so two controllers can never hold the same set of host interface
    // pointers.
    AAX_VController (const AAX_VController&) = delete;
    AAX_VController& operator= (const AAX_VController&) = delete;

    AAX_Result GetEffectID (AAX_IString* outEffectId) const override;
    AAX_Result GetSampleRate (AAX_CSampleRate* outSampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result GetSignalLatency (int32_t* outSamples) const override;
    AAX_Result GetCycleCount (int32_t whichCount, int32_t* outValue) const override;
    AAX_Result GetTODLocation (int64_t* outLocation) const override;
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_Result SetCycleCount (int32_t* whichCounts, int32_t* values, int32_t numValues) override;
    AAX_Result PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize) override;
    AAX_Result GetHybridSignalLatency (int32_t* outSamples) const override;
    AAX_Result GetHybridSignalLatencyParts (int32_t* outSamples, int32_t* outPartA, int32_t* outPartB) const override;
    AAX_Result GetCurrentMeterValue (AAX_CTypeID meterId, float* outValue) const override;
    AAX_Result GetMeterPeakValue (AAX_CTypeID meterId, float* outValue) const override;
    AAX_Result ClearMeterPeakValue (AAX_CTypeID meterId) override;
    AAX_Result GetMeterCount (uint32_t* outCount) const override;
    AAX_Result GetMeterClipped (AAX_CTypeID meterId, AAX_CBoolean* outClipped) const override;
    AAX_Result ClearMeterClipped (AAX_CTypeID meterId) override;
    AAX_Result GetNextMIDIPacket (uint32_t* outPort, void* outPacket) override;
    AAX_Result GetCurrentAutomationTimestamp (int64_t* outTimestamp) const override;
    AAX_Result AcquireHostObject (IACFUnknown** outObject, AAX_CTypeID objectId) override;
    AAX_Result GetPlugInTargetPlatform (int32_t* outPlatform) const override;
    AAX_Result GetHostVersion (uint32_t* outVersion) const override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* outIsAudioSuite) const override;

    // The four table-copy methods differ in two ways. They pick the host table either by effect
    // identity numbers or by layout name. They read it either from the host's own tables or from a
    // file, and the file variants exist only on the page-table controller's second version.
    AAX_IPageTable* CreateTableCopyForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                              int32_t tableType, int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayout (const char* effectId, const char* layoutName, int32_t tableType,
                                              int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* filePath, int32_t filePathFormat,
                                                      int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                                      int32_t tableType, int32_t tablePageSize) const override;
    AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* filePath, int32_t filePathFormat,
                                                      const char* layoutName, int32_t tableType,
                                                      int32_t tablePageSize) const override;

private:
    // Takes haveCreator and the fill step from each caller. FillTable is a forwarding reference,
    // so a lambda can be passed in without wrapping it.
    template <typename FillTable> AAX_IPageTable* CreatePageTable (bool haveCreator, FillTable&& fillTable) const;

    // Each version sits in its own pointer, because the host may supply an earlier version without
    // the later ones.
    AAX_CInterfacePtr<AAX_IACFController> controllerV1;
    AAX_CInterfacePtr<AAX_IACFController_V2> controllerV2;
    AAX_CInterfacePtr<AAX_IACFController_V3> controllerV3;
    AAX_CInterfacePtr<AAX_IACFPageTableController> pageTableController;
    // The page-table controller version that adds copying tables from a page-table file.
    AAX_CInterfacePtr<AAX_IACFPageTableController_V2> pageTableFileController;
    // The constructor requires this factory whenever host is not null, and throws otherwise, as
    // noted at the constructor.
    AAX_CInterfacePtr<IACFComponentFactory> componentFactory;
};
