/*
 * Tests the proxy that forwards host services calls to a fake host, both as a plain object and as
 * the module-wide instance managed by the static Set and Get. Each table row pairs one proxy call
 * with the host slot it should reach, the lowest interface version that holds that slot, and the
 * result it should give when that version is missing. The parameterized test removes versions from
 * the fake host before building a proxy, runs every row, and checks the host's ledger balances
 * once the proxy is gone. The fixture tests cover the singleton lifecycle: start, a repeated
 * start, shutdown, a null host, a host whose factory query answers null, and a host with no
 * factory.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_VHostServices.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

namespace
{
using Row = ProxySlotCase<AAX_VHostServices>;

// The host services' forwarding table: the assertion reaches version 3 yet answers -20004 without it.
const std::vector<Row> servicesRows = {
    {"1 assertion", [] (AAX_VHostServices& s) { return s.HandleAssertFailure ("file.cpp", 12, "x > 0", 1); }, 6, 3,
     -20004},
    {"2 trace", [] (AAX_VHostServices& s) { return s.Trace (0x08000000, "hello"); }, 4, 1, -20004},
    {"3 stack trace", [] (AAX_VHostServices& s) { return s.StackTrace (1, 2, "stack"); }, 5, 2, -20009},
};

// Indexed by version minus one, so the order must stay version 1, 2, 3 for the removal loop below
// to drop the right interface.
const acfUID* servicesVersionIds[] = {&IID_AAX_IACFHostServices, &IID_AAX_IACFHostServices_V2,
                                      &IID_AAX_IACFHostServices_V3};

// One test parameter: the set of host services versions the fake host keeps, under a readable
// name.
struct VersionsOffered
{
    const char* name;
    // Any version from 1 to 3 not listed here is removed from the fake host before the proxy is
    // built.
    std::set<int> versions;
};

// Lets gtest print a parameter as its name instead of a raw byte dump.
void PrintTo (const VersionsOffered& offered, std::ostream* stream)
{
    *stream << offered.name;
}

// Every test leaves the module shut down, as it found it.
class HostServicesTest : public ::testing::Test
{
protected:
    // Clears the module-wide proxy after each test, so a proxy started in one test can't leak into
    // the next.
    void TearDown() override { AAX_VHostServices::Set (nullptr); }

    TestHost host;
};

// Never calls Set, so it needs no TearDown; each proxy lives only inside its own test body.
class HostServicesForwarding : public ::testing::TestWithParam<VersionsOffered>
{
protected:
    TestHost host;
};

TEST_P (HostServicesForwarding, EachSlotReachesItsVersionOrAnswersAbsent)
{
    // With the "v3" parameter this removes versions 1 and 2, leaving the assertion row as the only
    // one that can still reach the host.
    for (int version = 1; version <= 3; ++version)
        if (GetParam().versions.count (version) == 0)
            host.services.Remove (*servicesVersionIds[version - 1]);

    {
        // The inner scope destroys the proxy before the ledger check below, so references it still
        // held would show as unbalanced.
        AAX_VHostServices proxy (host.factory.Unknown());
        ExpectForwarding (servicesRows, proxy, host.services, "hostServices", GetParam().versions);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

// The name lambda turns each parameter into a test suffix such as "v1v2", which is why names must
// be distinct valid identifiers.
INSTANTIATE_TEST_SUITE_P (Offers, HostServicesForwarding,
                          ::testing::Values (VersionsOffered{"all", {1, 2, 3}}, VersionsOffered{"v1", {1}},
                                             VersionsOffered{"v1v2", {1, 2}}, VersionsOffered{"v3", {3}},
                                             VersionsOffered{"none", {}}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST_F (HostServicesTest, ArgumentsReachTheHostUnchanged)
{
    AAX_VHostServices proxy (host.factory.Unknown());

    proxy.HandleAssertFailure ("Source.cpp", 42, "0 < numSteps", 1);

    // ASSERT rather than EXPECT, so the index-0 reads below never run on an empty list.
    ASSERT_EQ (host.services.assertions.size(), 1u);
    EXPECT_EQ (host.services.assertions[0].file, "Source.cpp");
    EXPECT_EQ (host.services.assertions[0].line, 42);
    EXPECT_EQ (host.services.assertions[0].note, "0 < numSteps");
    EXPECT_EQ (host.services.assertions[0].flags, 1);
}

TEST_F (HostServicesTest, StartingTwiceKeepsTheFirstProxy)
{
    AAX_VHostServices::Set (host.factory.Unknown());
    auto* first = AAX_VHostServices::Get();
    ASSERT_NE (first, nullptr);

    AAX_VHostServices::Set (host.controller.Unknown());

    EXPECT_EQ (AAX_VHostServices::Get(), first);
    // Still three factory calls, the same count a single start makes, so the second Set created
    // nothing and never used the controller.
    EXPECT_EQ (host.factory.Calls().size(), 3u);
}

TEST_F (HostServicesTest, ShutdownDeletesTheProxyAndReleasesTheHost)
{
    AAX_VHostServices::Set (host.factory.Unknown());
    AAX_VHostServices::Set (nullptr);

    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();

    // A second shutdown with no proxy left must be harmless and keep Get returning null.
    AAX_VHostServices::Set (nullptr);
    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
}

TEST_F (HostServicesTest, StartWithANullHostCreatesNothing)
{
    AAX_VHostServices::Set (nullptr);

    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
}

TEST_F (HostServicesTest, ServicesAreCreatedWithANullOuterObject)
{
    AAX_VHostServices::Set (host.factory.Unknown());

    ASSERT_EQ (host.factory.Calls().size(), 3u);
    // The fake records a null outer object as the text "null"; all three creations must pass it.
    for (const auto& call : host.factory.Calls())
        EXPECT_EQ (call.arguments, "null");
}

TEST_F (HostServicesTest, FactoryQueryWithoutAFactoryThrowsAndLeavesNoProxy)
{
    // The factory query still succeeds but hands back a null pointer, unlike Remove below, where
    // the interface is missing altogether.
    host.factory.AnswerNull (IID_IACFComponentFactory);

    // Set must throw an int32_t result here; ADD_FAILURE fires only if it returns normally.
    try
    {
        AAX_VHostServices::Set (host.factory.Unknown());
        ADD_FAILURE() << "start should have thrown";
    }
    catch (int32_t result)
    {
        EXPECT_EQ (result, ACF_E_POINTER);
    }

    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
    // Even on the throwing path the host reference taken during start must have been released.
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST_F (HostServicesTest, HostWithoutFactoryGivesAProxyThatAnswersAbsent)
{
    host.factory.Remove (IID_IACFComponentFactory);

    AAX_VHostServices::Set (host.factory.Unknown());
    auto* proxy = AAX_VHostServices::Get();

    ASSERT_NE (proxy, nullptr);
    // These are the same absent results the forwarding table expects: -20004 for trace and
    // assertion, -20009 for stack trace.
    EXPECT_EQ (proxy->Trace (0, "line"), -20004);
    EXPECT_EQ (proxy->HandleAssertFailure ("f", 1, "c", 1), -20004);
    EXPECT_EQ (proxy->StackTrace (0, 0, "s"), -20009);
}
} // namespace
