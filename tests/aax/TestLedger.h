#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// Every AddRef and Release made on the test host's objects: a test ends balanced when each object holds the
// references the test itself keeps, and no release ever went below zero.
class TestLedger
{
public:
    struct Entry
    {
        std::string name;
        uint32_t heldByTest = 0;
        uint32_t references = 0;
        int releasesBelowZero = 0;
    };

    Entry& Register (std::string name, uint32_t heldByTest);
    uint32_t AddRef (Entry& entry);
    uint32_t Release (Entry& entry);

    bool Balanced() const;
    // The unbalanced objects and the event log, for a failing test's message.
    std::string Report() const;
    const std::vector<std::string>& Events() const { return events; }

private:
    std::deque<Entry> entries;
    std::vector<std::string> events;
};
