#pragma once

#include "AAX_SPlugInChunk.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

// A host chunk record allocated with room for exactly dataCapacity bytes of data, so that AddressSanitizer sees
// any access past the data the record holds.
class ChunkRecordBuffer
{
public:
    static constexpr size_t headerSize = offsetof (AAX_SPlugInChunk, fData);

    explicit ChunkRecordBuffer (size_t dataCapacity)
        : capacity (dataCapacity), bytes (new unsigned char[headerSize + dataCapacity]())
    {
    }

    // A record whose data are these bytes and whose data size is dataSize (by default their count).
    static ChunkRecordBuffer Holding (const std::vector<unsigned char>& data, int32_t dataSize)
    {
        ChunkRecordBuffer buffer (data.size());
        if (!data.empty())
            std::memcpy (buffer.Data(), data.data(), data.size());
        buffer.Record().fSize = dataSize;
        return buffer;
    }

    static ChunkRecordBuffer Holding (const std::vector<unsigned char>& data)
    {
        return Holding (data, static_cast<int32_t> (data.size()));
    }

    AAX_SPlugInChunk& Record() { return *reinterpret_cast<AAX_SPlugInChunk*> (bytes.get()); }
    unsigned char* Data() { return bytes.get() + headerSize; }

    // The data bytes the record's size covers, bounded by what was allocated.
    std::vector<unsigned char> DataBytes()
    {
        const auto size = static_cast<size_t> (Record().fSize < 0 ? 0 : Record().fSize);
        return std::vector<unsigned char> (Data(), Data() + (size < capacity ? size : capacity));
    }

private:
    size_t capacity;
    std::unique_ptr<unsigned char[]> bytes;
};
