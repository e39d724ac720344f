/*
 * Plays the controller of a host that runs one instance. Slots 3 to 25 answer success, and both
 * stem formats follow the channel count. Packets the instance posts are kept per field index under
 * a lock, so the processing side can read the last one from another thread.
 */
#include "TestInstanceController.h"

#include "AAX_Errors.h"

#include <algorithm>
#include <cstring>

namespace
{
// A stem format is its layout number in the high 16 bits and its channel count in the low 16.
AAX_EStemFormat StemFormatFor (int channels)
{
    // Every count except 1 gets layout 1: two channels give (1 << 16) | 2, which is 65538, and one
    // channel gives 1.
    const uint32_t layout = channels == 1 ? 0u : 1u;
    return static_cast<AAX_EStemFormat> (static_cast<int32_t> ((layout << 16) | static_cast<uint32_t> (channels)));
}

constexpr int lastControllerSlot = 25;
} // namespace

TestInstanceController::TestInstanceController (TestLedger& ledgerToUse, std::string name, int channels)
    : TestHostController (ledgerToUse, std::move (name), 1), stemFormat (StemFormatFor (channels))
{
    for (int slot = 3; slot <= lastControllerSlot; ++slot)
        SetResult ("controller", slot, AAX_SUCCESS);
}

AAX_Result TestInstanceController::GetInputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    *outStemFormat = stemFormat;
    // The format is written first; the base then handles the call, and its result is returned.
    return TestHostController::GetInputStemFormat (outStemFormat);
}

AAX_Result TestInstanceController::GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    *outStemFormat = stemFormat;
    return TestHostController::GetOutputStemFormat (outStemFormat);
}

// Packets may come from whichever thread generates coefficients, so they are kept under a lock of the host's.
AAX_Result TestInstanceController::PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize)
{
    const std::lock_guard<std::mutex> lock (packetLock);
    const auto* bytes = static_cast<const unsigned char*> (payload);
    ++postCounts[fieldIndex];
    // postResult is read once, so the store decision and the answer agree even if a test changes
    // it mid-post. A refused post leaves the earlier packet in place.
    const AAX_Result result = postResult;

    if (result == AAX_SUCCESS)
        packets[fieldIndex].assign (bytes, bytes + payloadSize);

    return result;
}

int32_t TestInstanceController::PacketWord (uint32_t fieldIndex) const
{
    const std::lock_guard<std::mutex> lock (packetLock);
    int32_t word = 0;
    const auto found = packets.find (fieldIndex);

    // A packet shorter than four bytes fills only the first bytes of word; the rest stay 0.
    if (found != packets.end())
        std::memcpy (&word, found->second.data(), std::min (sizeof (word), found->second.size()));

    return word;
}

void TestInstanceController::CopyPacket (uint32_t fieldIndex, void* destination, size_t size) const
{
    const std::lock_guard<std::mutex> lock (packetLock);
    // Zeroing first leaves the tail zero when the packet is short or missing: an 8-byte
    // destination with a 4-byte packet ends in 4 zero bytes. A longer packet is cut at size.
    std::memset (destination, 0, size);
    const auto found = packets.find (fieldIndex);

    if (found != packets.end())
        std::memcpy (destination, found->second.data(), std::min (size, found->second.size()));
}

int TestInstanceController::PacketsPosted (uint32_t fieldIndex) const
{
    const std::lock_guard<std::mutex> lock (packetLock);
    const auto found = postCounts.find (fieldIndex);
    return found != postCounts.end() ? found->second : 0;
}
