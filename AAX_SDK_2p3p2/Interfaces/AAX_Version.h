#pragma once

// The interface version this library implements (2.3) and its revision, as ACFGetSDKVersion reports them.
#define AAX_SDK_VERSION 0x0203
#define AAX_SDK_CURRENT_REVISION 0x00D5E5B4

// Revision thresholds that clients compare with: this library covers 2.3.0 to 2.3.2.
#define AAX_SDK_2p3p0_REVISION AAX_SDK_CURRENT_REVISION
#define AAX_SDK_2p3p1_REVISION AAX_SDK_CURRENT_REVISION
#define AAX_SDK_2p3p2_REVISION AAX_SDK_CURRENT_REVISION
