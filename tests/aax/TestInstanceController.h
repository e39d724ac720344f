#pragma once

#include "TestHostController.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

// The controller of a host that runs an instance: every slot succeeds, the stem formats are those of the
// instance's channel count, and the packets the instance posts are kept per port for its algorithm context.
class TestInstanceController : public TestHostController
{
public:
    TestInstanceController (TestLedger& ledgerToUse, std::string name, int channels);

    AAX_Result GetInputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize) override;

    // The last packet posted on a port, as the algorithm reads it: its first four bytes (0 before any).
    int32_t PacketWord (uint32_t fieldIndex) const;
    // Posts tried on a port, refused ones included.
    int PacketsPosted (uint32_t fieldIndex) const;
    // Copies the last packet posted on a port into a port's data of the given size; zeros where it has none.
    void CopyPacket (uint32_t fieldIndex, void* destination, size_t size) const;

    // What every post answers; a host refuses packets, for one, while its algorithm is not running.
    std::atomic<AAX_Result> postResult{0};

private:
    AAX_EStemFormat stemFormat;
    mutable std::mutex packetLock;
    std::map<uint32_t, std::vector<unsigned char>> packets;
    std::map<uint32_t, int> postCounts;
};
