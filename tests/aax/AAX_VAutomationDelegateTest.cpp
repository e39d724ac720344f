/*
 * Checks that AAX_VAutomationDelegate, built over a fake host controller, forwards each of its
 * seven calls to the host's automation delegate. It also checks that every call answers -20004
 * when the host has no such delegate. Each row of automationRows pairs a call with its host slot,
 * the interface version it needs and its result when that version is absent. ExpectForwarding runs
 * the table against the proxy and the fake automation object. Once a proxy leaves scope, the
 * ledger must balance, which shows the proxy released what it acquired.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_VAutomationDelegate.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

namespace
{
using Row = ProxySlotCase<AAX_VAutomationDelegate>;

// The automation delegate's forwarding table, proxy slots 1 to 7 in order.
const std::vector<Row> automationRows = {
    {"1 register", [] (AAX_VAutomationDelegate& a) { return a.RegisterParameter ("gain"); }, 3, 1, -20004},
    {"2 unregister", [] (AAX_VAutomationDelegate& a) { return a.UnregisterParameter ("gain"); }, 4, 1, -20004},
    {"3 set request", [] (AAX_VAutomationDelegate& a) { return a.PostSetValueRequest ("gain", 0.25); }, 5, 1, -20004},
    {"4 current value", [] (AAX_VAutomationDelegate& a) { return a.PostCurrentValue ("gain", 0.5); }, 6, 1, -20004},
    {"5 touch", [] (AAX_VAutomationDelegate& a) { return a.PostTouchRequest ("gain"); }, 7, 1, -20004},
    {"6 release", [] (AAX_VAutomationDelegate& a) { return a.PostReleaseRequest ("gain"); }, 8, 1, -20004},
    {"7 touch state",
     [] (AAX_VAutomationDelegate& a)
     {
         AAX_CBoolean touched = 0;
         return a.GetTouchState ("gain", &touched);
     },
     9, 1, -20004},
};

TEST (AAX_VAutomationDelegate, ForwardsEverySlotAndReleasesTheAutomation)
{
    TestHost host;

    {
        AAX_VAutomationDelegate proxy (host.controller.Unknown());
        // {1} says the host offers the first version, and every row in the table needs that
        // version.
        ExpectForwarding (automationRows, proxy, host.automation, "automation", {1});
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST (AAX_VAutomationDelegate, HostWithoutAutomationAnswersNullObject)
{
    TestHost host;
    // With the interface id removed, the controller refuses it, so the proxy has no automation
    // delegate to forward to.
    host.controller.Remove (IID_AAX_IACFAutomationDelegate);

    {
        AAX_VAutomationDelegate proxy (host.controller.Unknown());
        ExpectForwarding (automationRows, proxy, host.automation, "automation", {});

        // touched starts at 1 so the test can see the proxy reset the out value to 0 when no
        // delegate is there to ask.
        AAX_CBoolean touched = 1;
        proxy.GetTouchState ("gain", &touched);
        EXPECT_EQ (touched, 0);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST (AAX_VAutomationDelegate, IdentifierAndValueReachTheHost)
{
    TestHost host;
    // This proxy is not scoped, so no ledger check follows.
    AAX_VAutomationDelegate proxy (host.controller.Unknown());

    proxy.PostSetValueRequest ("drive-3", 0.75);

    ASSERT_EQ (host.automation.Calls().size(), 1u);
    // The host records arguments as comma-separated text, so the identifier and value arrive
    // exactly as given.
    EXPECT_EQ (host.automation.Calls()[0].arguments, "drive-3,0.75");
}
} // namespace
