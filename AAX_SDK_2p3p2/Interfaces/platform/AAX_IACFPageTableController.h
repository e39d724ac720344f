/*
 * Host interface that copies one of the host's page tables into a table object the caller
 * supplies. The table is chosen either by manufacturer, product and plug-in numbers or by effect
 * identifier and layout name, together with a table type and page size. Version 2 does the same
 * from a file whose path format is passed with the path.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// Fills an empty host page table with a copy of the host's table for an effect or a layout.
class AAX_IACFPageTableController : public IACFUnknown
{
public:
    // The method is const, but the target passed as table is written to; it is always the last
    // argument.
    virtual AAX_Result CopyTableForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                           int32_t tableType, int32_t tablePageSize, IACFUnknown* table) const = 0;
    virtual AAX_Result CopyTableOfLayout (const char* effectId, const char* layoutName, int32_t tableType,
                                          int32_t tablePageSize, IACFUnknown* table) const = 0;

protected:
    ~AAX_IACFPageTableController() = default;
};

// The same, read from a page-table file.
class AAX_IACFPageTableController_V2 : public AAX_IACFPageTableController
{
public:
    virtual AAX_Result CopyTableForEffectFromFile (const char* filePath, int32_t filePathFormat, int32_t manufacturerId,
                                                   int32_t productId, int32_t plugInId, int32_t tableType,
                                                   int32_t tablePageSize, IACFUnknown* table) const = 0;
    virtual AAX_Result CopyTableOfLayoutFromFile (const char* filePath, int32_t filePathFormat, const char* layoutName,
                                                  int32_t tableType, int32_t tablePageSize,
                                                  IACFUnknown* table) const = 0;

protected:
    ~AAX_IACFPageTableController_V2() = default;
};
