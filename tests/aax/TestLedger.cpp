/*
 * Keeps one count per registered object, starting at what the test holds, and logs each change as
 * a line such as "factory AddRef -> 2" for Report.
 */
#include "TestLedger.h"

#include <utility>

TestLedger::Entry& TestLedger::Register (std::string name, uint32_t heldByTest)
{
    // Entries live in a deque, so the reference returned here stays valid while later objects
    // register.
    entries.push_back ({std::move (name), heldByTest, heldByTest, 0});
    return entries.back();
}

uint32_t TestLedger::AddRef (Entry& entry)
{
    ++entry.references;
    events.push_back (entry.name + " AddRef -> " + std::to_string (entry.references));
    return entry.references;
}

uint32_t TestLedger::Release (Entry& entry)
{
    // A release at zero leaves the count unchanged instead of wrapping the unsigned value, and is
    // tallied so Balanced fails.
    if (entry.references == 0)
    {
        ++entry.releasesBelowZero;
        events.push_back (entry.name + " Release below zero");
        return 0;
    }

    --entry.references;
    events.push_back (entry.name + " Release -> " + std::to_string (entry.references));
    return entry.references;
}

bool TestLedger::Balanced() const
{
    for (const auto& entry : entries)
        if (entry.references != entry.heldByTest || entry.releasesBelowZero != 0)
            return false;

    return true;
}

std::string TestLedger::Report() const
{
    std::string report;

    // Only entries Balanced would reject are listed, then the whole event log.
    for (const auto& entry : entries)
        if (entry.references != entry.heldByTest || entry.releasesBelowZero != 0)
            report += entry.name + ": " + std::to_string (entry.references) + " references, " +
                      std::to_string (entry.heldByTest) + " expected, " + std::to_string (entry.releasesBelowZero) +
                      " releases below zero\n";

    for (const auto& event : events)
        report += "  " + event + "\n";

    return report;
}
