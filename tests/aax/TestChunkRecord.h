#pragma once

#include "AAX_SPlugInChunk.h"

#include <cstddef>
#include <cstring>
#include <vector>

// A chunk record as a host allocates it: the header followed by room for the data it was told the chunk needs.
class TestChunkRecord
{
public:
    explicit TestChunkRecord (size_t dataSize = 0) : bytes (offsetof (AAX_SPlugInChunk, fData) + dataSize + 1) {}

    AAX_SPlugInChunk* Get() { return reinterpret_cast<AAX_SPlugInChunk*> (bytes.data()); }
    const AAX_SPlugInChunk* Get() const { return reinterpret_cast<const AAX_SPlugInChunk*> (bytes.data()); }
    AAX_SPlugInChunk* operator->() { return Get(); }
    const AAX_SPlugInChunk* operator->() const { return Get(); }

    // The data bytes the record holds, by its own size field.
    unsigned char* Data() { return reinterpret_cast<unsigned char*> (Get()->fData); }
    size_t Capacity() const { return bytes.size() - offsetof (AAX_SPlugInChunk, fData) - 1; }

private:
    std::vector<unsigned char> bytes;
};
