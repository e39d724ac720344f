/*
 * Defines the enumerations passed between the host and an effect: channel layouts packed by
 * macros, numbered properties, parameter, meter and view kinds, bit sets for modifier keys and
 * control orientation, and four-character event and curve codes. Each enumeration has a fixed
 * underlying type, so its values keep their size wherever they are passed. The stem format macros
 * pack a layout index and a channel count into one integer and read them back out.
 */
#pragma once

#include <cstdint>

// A channel layout: the layout index in the upper 16 bits, the channel count in the lower 16.
#define AAX_STEM_FORMAT(index, channels) static_cast<int32_t> ((static_cast<uint32_t> (index) << 16) | (channels))
// Shifting the unsigned form right and narrowing to int16_t lets the index come back negative when
// the top bit is set: 0xFFFF0000 reads as -1.
#define AAX_STEM_FORMAT_INDEX(format) static_cast<int16_t> (static_cast<uint32_t> (format) >> 16)
// The mask keeps the low 16 bits. AAX_STEM_FORMAT ORs the channels in without masking them, so a
// channel count must fit in 16 bits.
#define AAX_STEM_FORMAT_CHANNEL_COUNT(format) static_cast<uint16_t> (static_cast<uint32_t> (format) & 0xFFFFu)

// The layout indices 0 to 20 are all distinct, while channel counts repeat: Quad and LCRS both
// carry 4.
enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_Mono = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT (5, 5),
    // (6 << 16) | 6 = 393222, which the index and channel-count macros read back as 6 and 6.
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT (17, 16),
    // The reserved layouts carry 0 channels.
    AAX_eStemFormat_Reserved_1 = AAX_STEM_FORMAT (18, 0),
    AAX_eStemFormat_Reserved_2 = AAX_STEM_FORMAT (19, 0),
    AAX_eStemFormat_Reserved_3 = AAX_STEM_FORMAT (20, 0),
    // A plain count, not a packed format: one past the highest layout index, 20.
    AAX_eStemFormatNum = 21,
    // Through AAX_STEM_FORMAT_INDEX its upper bits read as a negative index and its channel count
    // as 0, so it equals none of the layouts above.
    AAX_eStemFormat_None = static_cast<int32_t> (0xFF9C0000u),
    AAX_eStemFormat_Any = static_cast<int32_t> (0xFFFF0000u),
    AAX_eStemFormat_INT32_MAX = 0x7FFFFFFF
};

// Numbered properties of a description; the host defines the numbers.
enum AAX_EProperty : int32_t
{
    AAX_eProperty_NoID = 0,
    AAX_eProperty_ManufacturerID = 11,
    AAX_eProperty_ProductID = 12,
    AAX_eProperty_PlugInID_Native = 13,
    AAX_eProperty_PlugInID_AudioSuite = 14,
    AAX_eProperty_PlugInID_TI = 15,
    AAX_eProperty_NativeProcessProc = 36,
    AAX_eProperty_NativeInstanceInitProc = 37,
    AAX_eProperty_NativeBackgroundProc = 38,
    AAX_eProperty_TIDLLFileName = 39,
    AAX_eProperty_TIProcessProc = 40,
    AAX_eProperty_TIInstanceInitProc = 41,
    AAX_eProperty_TIBackgroundProc = 42,
    AAX_eProperty_InputStemFormat = 51,
    AAX_eProperty_OutputStemFormat = 52,
    AAX_eProperty_AudioBufferLength = 54,
    AAX_eProperty_CanBypass = 60,
    AAX_eProperty_SupportsSideChainInput = 61,
    AAX_eProperty_Meter_Type = 70,
    AAX_eProperty_Meter_Orientation = 71,
    AAX_eProperty_Constraint_AlwaysProcess = 300,
    AAX_eProperty_Constraint_MultiMonoSupport = 304,
    AAX_eProperty_Constraint_DoNotApplyDefaultSettings = 305,
    AAX_eProperty_SupportsSaveRestore = 310,
    AAX_eProperty_ObservesTransportState = 311,
    // Larger than every numbered property listed above.
    AAX_eProperty_MaxPropertyID = 401
};

// What a creation procedure registered with an effect builds.
enum AAX_EProcPtrID : int32_t
{
    kAAX_ProcPtrID_Create_EffectParameters = 0,
    kAAX_ProcPtrID_Create_EffectGUI = 1
};

enum AAX_EDataInPortType : int32_t
{
    AAX_eDataInPortType_Unbuffered = 0,
    AAX_eDataInPortType_Buffered = 1,
    AAX_eDataInPortType_Incremental = 2
};

enum AAX_EPrivateDataOptions : int32_t
{
    AAX_ePrivateDataOptions_DefaultOptions = 0
};

enum AAX_EMIDINodeType : int32_t
{
    AAX_eMIDINodeType_LocalInput = 0,
    AAX_eMIDINodeType_LocalOutput = 1,
    AAX_eMIDINodeType_Global = 2,
    AAX_eMIDINodeType_Transport = 3
};

enum AAX_EResourceType : int32_t
{
    AAX_eResourceType_None = 0,
    AAX_eResourceType_PageTable = 1
};

enum AAX_EMeterType : int32_t
{
    AAX_eMeterType_Input = 0,
    AAX_eMeterType_Output = 1,
    AAX_eMeterType_CLGain = 2,
    AAX_eMeterType_EGGain = 3,
    AAX_eMeterType_Analysis = 4,
    AAX_eMeterType_Other = 5
};

enum AAX_EMeterOrientation : int32_t
{
    AAX_eMeterOrientation_Default = 0,
    AAX_eMeterOrientation_TopRight = 1
};

// The largest audio block the host uses, as a power of two.
enum AAX_EAudioBufferLength : int32_t
{
    // 10 stands for a block of 1 << 10 = 1024.
    AAX_eAudioBufferLength_Max = 10
};

enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0
};

// How far the host supports a feature it is asked about.
enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_Uninitialized = 0,
    AAX_eSupportLevel_Unsupported = 1,
    AAX_eSupportLevel_Supported = 2,
    AAX_eSupportLevel_Disabled = 3,
    AAX_eSupportLevel_ByProperty = 4
};

// Where a parameter change came from.
enum AAX_EUpdateSource : int32_t
{
    // The source travels with a value in UpdateParameterNormalizedValue.
    AAX_eUpdateSource_Unspecified = 0,
    AAX_eUpdateSource_Parameter = 1,
    AAX_eUpdateSource_Chunk = 2,
    AAX_eUpdateSource_Delay = 3
};

enum AAX_EParameterType : int32_t
{
    // AAX_CParameter's constructor gives Discrete 2 steps and Continuous 128; its SetType leaves
    // the step count as it was.
    AAX_eParameterType_Discrete = 0,
    AAX_eParameterType_Continuous = 1
};

// How a control shows its range; the bits combine, so the type is a plain integer.
using AAX_EParameterOrientation = int32_t;

// The values within one group share bits, so only one of them is chosen: bit 0 sets the vertical
// direction, bit 1 the horizontal, bits 2 and 3 the rotary mode and bit 4 the rotary direction. An
// orientation ORs one value from each group, e.g. TopMinBottomMax | RotaryWrapMode |
// RotaryRightMinLeftMax = 1 | 8 | 16 = 25.
enum AAX_EParameterOrientationBits : int32_t
{
    // Each group's zero value is its default, so Default is the same as choosing every zero
    // member.
    AAX_eParameterOrientation_Default = 0,
    AAX_eParameterOrientation_BottomMinTopMax = 0,
    AAX_eParameterOrientation_TopMinBottomMax = 1,
    AAX_eParameterOrientation_LeftMinRightMax = 0,
    AAX_eParameterOrientation_RightMinLeftMax = 2,
    AAX_eParameterOrientation_RotarySingleDotMode = 0,
    AAX_eParameterOrientation_RotaryBoostCutMode = 4,
    AAX_eParameterOrientation_RotaryWrapMode = 8,
    // 12 is 4 | 8, so the rotary mode is a two-bit field: BoostCut and Wrap together read as
    // Spread.
    AAX_eParameterOrientation_RotarySpreadMode = 12,
    AAX_eParameterOrientation_RotaryLeftMinRightMax = 0,
    AAX_eParameterOrientation_RotaryRightMinLeftMax = 16
};

// The colour passed to SetControlHighlightInfo.
enum AAX_EHighlightColor : int32_t
{
    AAX_eHighlightColor_Red = 0,
    AAX_eHighlightColor_Blue = 1,
    AAX_eHighlightColor_Green = 2,
    AAX_eHighlightColor_Yellow = 3,
    // A count of the colours, not a colour.
    AAX_eHighlightColor_Num = 4
};

// The kind of native view a host view container holds.
enum AAX_EViewContainer_Type : int32_t
{
    AAX_eViewContainer_Type_NULL = 0,
    AAX_eViewContainer_Type_NSView = 1,
    AAX_eViewContainer_Type_UIView = 2,
    AAX_eViewContainer_Type_HWND = 3
};

enum AAX_EModifiers : uint32_t
{
    // Each value is a single bit, so several held keys OR together.
    AAX_eModifiers_None = 0,
    AAX_eModifiers_Shift = 1u << 0,
    AAX_eModifiers_Control = 1u << 1,
    AAX_eModifiers_Option = 1u << 2,
    // Alt is the same bit as Option, so a test for one matches the other.
    AAX_eModifiers_Alt = AAX_eModifiers_Option,
    AAX_eModifiers_Command = 1u << 3,
    AAX_eModifiers_SecondaryButton = 1u << 4
};

// Notifications the host sends an effect, as four-character codes.
enum AAX_ENotificationEvent : uint32_t
{
    AAX_eNotificationEvent_EnteringOfflineMode = 0x456E4F66,        // 'EnOf'
    AAX_eNotificationEvent_ExitingOfflineMode = 0x45784F66,         // 'ExOf'
    AAX_eNotificationEvent_TrackNameChanged = 0x54724E6D,           // 'TrNm'
    AAX_eNotificationEvent_SideChainBeingConnected = 0x5343436E,    // 'SCCn'
    AAX_eNotificationEvent_SideChainBeingDisconnected = 0x53434463, // 'SCDc'
    AAX_eNotificationEvent_ASProcessingState = 0x41535073,          // 'ASPs'
    AAX_eNotificationEvent_ASPreviewState = 0x41535076              // 'ASPv'
};

enum AAX_EProcessingState : int32_t
{
    AAX_eProcessingState_None = 0,
    AAX_eProcessingState_StartPass = 1,
    AAX_eProcessingState_EndPass = 2,
    AAX_eProcessingState_BeginPassGroup = 3,
    AAX_eProcessingState_EndPassGroup = 4
};

// Curves a host may ask an effect to draw, as four-character codes.
enum AAX_ECurveType : uint32_t
{
    AAX_eCurveType_None = 0,
    AAX_eCurveType_EQ = 0x4551206C,       // 'EQ l'
    AAX_eCurveType_Dynamics = 0x44796E6C, // 'Dynl'
    AAX_eCurveType_Reduction = 0x52647863 // 'Rdxc'
};
