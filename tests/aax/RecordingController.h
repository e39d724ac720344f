#pragma once

#include "AAX_VController.h"

#include <deque>
#include <vector>

// A controller without a host behind it that keeps every posted packet and answers each post with the next
// scripted result (success once the script is used up). Only the dispatch posts, under the dispatcher's lock.
class RecordingController : public AAX_VController
{
public:
    struct Post
    {
        uint32_t port;
        std::vector<unsigned char> data;
    };

    RecordingController() : AAX_VController (nullptr) {}

    AAX_Result PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize) override
    {
        const auto* bytes = static_cast<const unsigned char*> (payload);
        posts.push_back ({fieldIndex, std::vector<unsigned char> (bytes, bytes + payloadSize)});

        if (results.empty())
            return 0;

        const AAX_Result result = results.front();
        results.pop_front();
        return result;
    }

    std::vector<uint32_t> PostedPorts() const
    {
        std::vector<uint32_t> ports;
        for (const auto& post : posts)
            ports.push_back (post.port);
        return ports;
    }

    std::vector<Post> posts;
    std::deque<AAX_Result> results;
};
