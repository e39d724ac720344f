#pragma once

#include "TestHostObject.h"

#include "AAX.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// One row of a proxy's forwarding table: calling the proxy slot reaches hostSlot of the host interface when the
// host offers the version that defines it, and otherwise answers absentAnswer without calling the host.
template <typename Proxy> struct ProxySlotCase
{
    const char* name;
    std::function<AAX_Result (Proxy&)> call;
    int hostSlot;
    int version;
    AAX_Result absentAnswer;
};

// Checks every row against a host object offering the given versions. The test host answers 1000 plus the slot,
// so a present version must pass exactly that result on.
template <typename Proxy>
void ExpectForwarding (const std::vector<ProxySlotCase<Proxy>>& cases, Proxy& proxy, TestHostObjectBase& host,
                       const std::string& hostInterface, const std::set<int>& offeredVersions)
{
    for (const auto& row : cases)
    {
        SCOPED_TRACE (row.name);
        host.ClearCalls();
        const AAX_Result result = row.call (proxy);

        if (offeredVersions.count (row.version) != 0)
        {
            EXPECT_EQ (result, 1000 + row.hostSlot);
            ASSERT_EQ (host.Calls().size(), 1u);
            EXPECT_EQ (host.Calls()[0].interfaceName, hostInterface);
            EXPECT_EQ (host.Calls()[0].slot, row.hostSlot);
        }
        else
        {
            EXPECT_EQ (result, row.absentAnswer);
            EXPECT_TRUE (host.Calls().empty());
        }
    }
}
