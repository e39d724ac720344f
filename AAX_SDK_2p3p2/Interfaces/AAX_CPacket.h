#pragma once

#include "AAX.h"

#include <cstring>
#include <vector>

// The data of one algorithm port, filled by a packet handler and posted to the host when dirty. The buffer is
// never empty: it starts with 8 zero bytes and takes the size of each value stored in it.
class AAX_CPacket
{
public:
    explicit AAX_CPacket (AAX_CFieldIndex port) : mPort (port) {}

    AAX_CFieldIndex GetID() const { return mPort; }
    bool IsDirty() const { return mDirty; }
    void SetDirty (bool dirty) { mDirty = dirty; }

    uint32_t GetSize() const { return static_cast<uint32_t> (mDataSize); }
    const void* GetData() const { return mData.data(); }

    // Stores the value in native byte order at the start of the data, which becomes exactly its size.
    template <typename T> void SetValue (const T& value)
    {
        static_assert (sizeof (T) > 0 && sizeof (T) <= 8, "a packet value takes 4 or 8 bytes");
        mData.resize (sizeof (T), 0);
        std::memcpy (mData.data(), &value, sizeof (T));
        mDataSize = static_cast<int32_t> (sizeof (T));
    }

private:
    AAX_CFieldIndex mPort;
    bool mDirty = true;
    int32_t mDataSize = 0;
    std::vector<unsigned char> mData = std::vector<unsigned char> (8, 0);

    friend class AAX_CPacketDispatcher;
    // The dispatch that last visited the packet, so that a packet shared by several registrations goes out once.
    uint64_t mLastDispatch = 0;
};
