/*
 * Checks AAX_VController, the proxy over a host controller, against a fake TestHost. Its 24
 * forwarding calls are tried with the host offering different sets of the three controller
 * interface versions. Each call must reach its host slot, or else answer its absent result and
 * clear its out parameter. Further tests cover the page-table calls, which need a creator
 * interface plus a new table from the host's component factory. Construction edge cases are
 * covered too: a missing component factory throws, and a null host gives an empty proxy. Most
 * tests scope the proxy so the ledger check afterwards shows its references were released.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_IPageTable.h"
#include "AAX_VController.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Row = ProxySlotCase<AAX_VController>;

// The controller's forwarding table, proxy slots 1 to 24 in order; 11 and 12 share a host slot, 16 to 18 reach the
// host's slots in another order.
const std::vector<Row>& controllerRows()
{
    // Built once on first use. Most lambdas pass local out variables so that only the forwarding
    // is under test.
    static const std::vector<Row> rows = {
        {"1 effect id",
         [] (AAX_VController& c)
         {
             AAX_CString id;
             return c.GetEffectID (&id);
         },
         3, 1, -20004},
        {"2 sample rate",
         [] (AAX_VController& c)
         {
             float rate = 0;
             return c.GetSampleRate (&rate);
         },
         4, 1, -20004},
        {"3 input stem format",
         [] (AAX_VController& c)
         {
             AAX_EStemFormat format = AAX_eStemFormat_None;
             return c.GetInputStemFormat (&format);
         },
         5, 1, -20004},
        {"4 output stem format",
         [] (AAX_VController& c)
         {
             AAX_EStemFormat format = AAX_eStemFormat_None;
             return c.GetOutputStemFormat (&format);
         },
         6, 1, -20004},
        {"5 signal latency",
         [] (AAX_VController& c)
         {
             int32_t s = 0;
             return c.GetSignalLatency (&s);
         },
         7, 1, -20004},
        {"6 cycle count",
         [] (AAX_VController& c)
         {
             int32_t v = 0;
             return c.GetCycleCount (1, &v);
         },
         8, 1, -20004},
        {"7 TOD location",
         [] (AAX_VController& c)
         {
             int64_t t = 0;
             return c.GetTODLocation (&t);
         },
         9, 1, -20004},
        {"8 set signal latency", [] (AAX_VController& c) { return c.SetSignalLatency (64); }, 10, 1, -20004},
        {"9 set cycle count", [] (AAX_VController& c) { return c.SetCycleCount (nullptr, nullptr, 0); }, 11, 1, -20004},
        {"10 post packet", [] (AAX_VController& c) { return c.PostPacket (3, "x", 1); }, 12, 1, -20004},
        {"11 hybrid latency",
         [] (AAX_VController& c)
         {
             int32_t s = 0;
             // Rows 11 and 12 both reach host slot 20 with version 2. The hybrid latency test
             // below shows that this call sends null for the two parts.
             return c.GetHybridSignalLatency (&s);
         },
         20, 2, -20009},
        {"12 hybrid latency parts",
         [] (AAX_VController& c)
         {
             int32_t s = 0, a = 0, b = 0;
             return c.GetHybridSignalLatencyParts (&s, &a, &b);
         },
         20, 2, -20009},
        {"13 meter value",
         [] (AAX_VController& c)
         {
             float v = 0;
             return c.GetCurrentMeterValue (1, &v);
         },
         13, 1, -20004},
        {"14 meter peak",
         [] (AAX_VController& c)
         {
             float v = 0;
             return c.GetMeterPeakValue (1, &v);
         },
         14, 1, -20004},
        {"15 clear meter peak", [] (AAX_VController& c) { return c.ClearMeterPeakValue (1); }, 15, 1, -20004},
        {"16 meter count",
         [] (AAX_VController& c)
         {
             uint32_t n = 0;
             // Rows 16 to 18 reach host slots 18, 16 and 17. On the host, the meter count comes
             // after the two clipped-meter calls.
             return c.GetMeterCount (&n);
         },
         18, 1, -20004},
        {"17 meter clipped",
         [] (AAX_VController& c)
         {
             AAX_CBoolean clipped = 0;
             return c.GetMeterClipped (1, &clipped);
         },
         16, 1, -20004},
        {"18 clear meter clipped", [] (AAX_VController& c) { return c.ClearMeterClipped (1); }, 17, 1, -20004},
        {"19 next MIDI packet",
         [] (AAX_VController& c)
         {
             uint32_t port = 0;
             return c.GetNextMIDIPacket (&port, nullptr);
         },
         19, 1, -20004},
        {"20 automation timestamp",
         [] (AAX_VController& c)
         {
             int64_t t = 0;
             // Rows 20 to 22 need the second version and reach host slots 21 to 23.
             return c.GetCurrentAutomationTimestamp (&t);
         },
         21, 2, -20009},
        {"21 host object",
         [] (AAX_VController& c)
         {
             IACFUnknown* object = nullptr;
             return c.AcquireHostObject (&object, 7);
         },
         22, 2, -20009},
        {"22 target platform",
         [] (AAX_VController& c)
         {
             int32_t p = 0;
             return c.GetPlugInTargetPlatform (&p);
         },
         23, 2, -20009},
        {"23 host version",
         [] (AAX_VController& c)
         {
             uint32_t v = 0;
             // Rows 23 and 24 are the only ones that need the third version.
             return c.GetHostVersion (&v);
         },
         24, 3, -20009},
        {"24 AudioSuite",
         [] (AAX_VController& c)
         {
             AAX_CBoolean a = 0;
             return c.GetIsAudioSuite (&a);
         },
         25, 3, -20009},
    };
    return rows;
}

// Indexed by version minus one, so entry 0 is the first version.
const acfUID* controllerVersionIds[] = {&IID_AAX_IACFController, &IID_AAX_IACFController_V2,
                                        &IID_AAX_IACFController_V3};

// Which controller versions the host offers.
struct VersionsOffered
{
    const char* name;
    // The offered versions out of 1 to 3. The test removes each missing one from the fake
    // controller before building the proxy.
    std::set<int> versions;
};

// Lets the test output show the case's name.
void PrintTo (const VersionsOffered& offered, std::ostream* stream)
{
    *stream << offered.name;
}

class ControllerForwarding : public ::testing::TestWithParam<VersionsOffered>
{
protected:
    TestHost host;
};

TEST_P (ControllerForwarding, EachSlotReachesItsVersionOrAnswersAbsent)
{
    // Interfaces are removed before the proxy is built, so the proxy sees only the offered
    // versions.
    for (int version = 1; version <= 3; ++version)
        if (GetParam().versions.count (version) == 0)
            host.controller.Remove (*controllerVersionIds[version - 1]);

    {
        AAX_VController proxy (host.controller.Unknown());
        ExpectForwarding (controllerRows(), proxy, host.controller, "controller", GetParam().versions);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

// The "v1v3" case checks that a missing second version does not hide the third.
INSTANTIATE_TEST_SUITE_P (Offers, ControllerForwarding,
                          ::testing::Values (VersionsOffered{"all", {1, 2, 3}}, VersionsOffered{"v1", {1}},
                                             VersionsOffered{"v1v2", {1, 2}}, VersionsOffered{"v1v3", {1, 3}},
                                             VersionsOffered{"none", {}}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (AAX_VController, HybridLatencyPassesItsArgumentFollowedByTwoZeros)
{
    TestHost host;
    AAX_VController proxy (host.controller.Unknown());
    int32_t samples = 0;

    proxy.GetHybridSignalLatency (&samples);

    ASSERT_EQ (host.controller.Calls().size(), 1u);
    // Host slot 20 takes three pointers. This call fills the last two with null.
    EXPECT_EQ (host.controller.Calls()[0].arguments, "pointer,null,null");
}

TEST (AAX_VController, ArgumentsAndOutputsPassUnchanged)
{
    TestHost host;
    // The fake controller hands this rate back through the out parameter.
    host.controller.sampleRate = 44100.0f;
    AAX_VController proxy (host.controller.Unknown());
    float sampleRate = 0.0f;

    // 1004 is the fake host's answer, passed back unchanged.
    EXPECT_EQ (proxy.GetSampleRate (&sampleRate), 1004);
    EXPECT_EQ (sampleRate, 44100.0f);

    const char payload[] = "packet";
    // Only 4 of the 7 bytes are sent. The host records any pointer as "pointer", so the second
    // call reads "3,pointer,4".
    proxy.PostPacket (3, payload, 4);
    proxy.SetSignalLatency (-7);

    // Three calls in order: the rate read, the packet and the latency.
    ASSERT_EQ (host.controller.Calls().size(), 3u);
    EXPECT_EQ (host.controller.Calls()[1].arguments, "3,pointer,4");
    EXPECT_EQ (host.controller.Calls()[2].arguments, "-7");
}

TEST (AAX_VController, HostWithOnlyTheComponentFactory)
{
    TestHost host;
    for (const auto* id : controllerVersionIds)
        host.controller.Remove (*id);
    // With both page-table creators gone as well, only the component factory remains.
    host.controller.Remove (IID_AAX_IACFPageTableController);
    host.controller.Remove (IID_AAX_IACFPageTableController_V2);

    {
        AAX_VController proxy (host.controller.Unknown());
        ExpectForwarding (controllerRows(), proxy, host.controller, "controller", {});

        // Each page-table call answers null and asks the factory for nothing, as the empty factory
        // call list below shows.
        EXPECT_EQ (proxy.CreateTableCopyForEffect (1, 2, 3, 4, 5), nullptr);
        EXPECT_EQ (proxy.CreateTableCopyForLayout ("effect", "layout", 4, 5), nullptr);
        EXPECT_EQ (proxy.CreateTableCopyForEffectFromFile ("file", 0, 1, 2, 3, 4, 5), nullptr);
        EXPECT_EQ (proxy.CreateTableCopyForLayoutFromFile ("file", 0, "layout", 4, 5), nullptr);
        EXPECT_TRUE (host.factory.Calls().empty());
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST (AAX_VController, AbsentAnswersClearTheOutParameters)
{
    TestHost host;
    for (const auto* id : controllerVersionIds)
        host.controller.Remove (*id);
    AAX_VController proxy (host.controller.Unknown());

    // Each output starts at a non-zero value so the test can see the proxy clear it when no
    // version answers.
    float sampleRate = 123.0f;
    AAX_EStemFormat stemFormat = AAX_eStemFormat_Any;
    AAX_CBoolean isAudioSuite = 0xA5;
    int32_t hybridLatency = 99;
    // Starts pointing at a real object, which the absent call must overwrite with null.
    IACFUnknown* hostObject = host.factory.Unknown();

    EXPECT_EQ (proxy.GetSampleRate (&sampleRate), -20004);
    EXPECT_EQ (proxy.GetInputStemFormat (&stemFormat), -20004);
    // Calls that need version 1 answer -20004 when absent, and calls that need a later version
    // answer -20009.
    EXPECT_EQ (proxy.GetIsAudioSuite (&isAudioSuite), -20009);
    EXPECT_EQ (proxy.GetHybridSignalLatency (&hybridLatency), -20009);
    EXPECT_EQ (proxy.AcquireHostObject (&hostObject, 1), -20009);

    EXPECT_EQ (sampleRate, 0.0f);
    EXPECT_EQ (stemFormat, 0);
    EXPECT_EQ (isAudioSuite, 0);
    EXPECT_EQ (hybridLatency, 0);
    EXPECT_EQ (hostObject, nullptr);
}

TEST (AAX_VController, HostWithoutComponentFactoryFailsConstructionAndKeepsNoReference)
{
    TestHost host;
    // Without the component factory, the constructor throws ACF_E_NOINTERFACE as a plain int32_t.
    host.controller.Remove (IID_IACFComponentFactory);

    try
    {
        AAX_VController proxy (host.controller.Unknown());
        ADD_FAILURE() << "construction should have thrown";
    }
    catch (int32_t result)
    {
        EXPECT_EQ (result, ACF_E_NOINTERFACE);
    }

    // The balanced ledger shows the failed construction kept no reference.
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST (AAX_VController, NullHostGivesAnEmptyProxyWithoutThrowing)
{
    // Unlike a host that lacks its factory, a null host does not make construction throw.
    AAX_VController proxy (nullptr);
    float sampleRate = 1.0f;

    EXPECT_EQ (proxy.GetSampleRate (&sampleRate), -20004);
    // A null out pointer is accepted, and the call still answers -20009.
    EXPECT_EQ (proxy.GetIsAudioSuite (nullptr), -20009);
    EXPECT_EQ (proxy.CreateTableCopyForEffect (1, 2, 3, 4, 5), nullptr);
}

// The four new-page-table slots: which creator interface and host slot they need.
struct TableCase
{
    const char* name;
    // Makes a table through the proxy. The caller owns whatever comes back.
    std::function<AAX_IPageTable*(AAX_VController&)> create;
    // The page-table controller interface that must be present before the call reaches the host.
    const acfUID* creator;
    int hostSlot;
    // The expected argument text. The last pointer is the new table that the host is given to
    // fill.
    const char* arguments;
};

void PrintTo (const TableCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// The from-file calls need the second page-table controller version and use host slots 5 and 6.
const TableCase tableCases[] = {
    {"for effect", [] (AAX_VController& c) { return c.CreateTableCopyForEffect (1, 2, 3, 4, 5); },
     &IID_AAX_IACFPageTableController, 3, "1,2,3,4,5,pointer"},
    {"for layout", [] (AAX_VController& c) { return c.CreateTableCopyForLayout ("effect", "layout", 4, 5); },
     &IID_AAX_IACFPageTableController, 4, "effect,layout,4,5,pointer"},
    {"for effect from file",
     [] (AAX_VController& c) { return c.CreateTableCopyForEffectFromFile ("file", 6, 1, 2, 3, 4, 5); },
     &IID_AAX_IACFPageTableController_V2, 5, "file,6,1,2,3,4,5,pointer"},
    {"for layout from file",
     [] (AAX_VController& c) { return c.CreateTableCopyForLayoutFromFile ("file", 6, "layout", 4, 5); },
     &IID_AAX_IACFPageTableController_V2, 6, "file,6,layout,4,5,pointer"},
};

class ControllerPageTables : public ::testing::TestWithParam<TableCase>
{
protected:
    TestHost host;
};

TEST_P (ControllerPageTables, FilledTableComesBackAsAProxyOwnedByTheCaller)
{
    // Success at this slot means the filled table is handed back.
    host.controller.SetResult ("pageTableController", GetParam().hostSlot, AAX_SUCCESS);

    {
        AAX_VController proxy (host.controller.Unknown());
        // unique_ptr deletes the returned proxy table before the ledger check, and that check must
        // then balance.
        std::unique_ptr<AAX_IPageTable> table (GetParam().create (proxy));

        ASSERT_NE (table, nullptr);
        ASSERT_EQ (host.controller.Calls().size(), 1u);
        EXPECT_EQ (host.controller.Calls()[0].slot, GetParam().hostSlot);
        EXPECT_EQ (host.controller.Calls()[0].arguments, GetParam().arguments);

        ASSERT_EQ (host.createdPageTables.size(), 1u);
        // A call on the returned proxy reaches the host's new table at slot 6 and gives back that
        // table's 1006.
        EXPECT_EQ (table->InsertPage (2), 1006);
        EXPECT_EQ (host.createdPageTables[0]->Calls().at (0).slot, 6);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST_P (ControllerPageTables, FailedFillReleasesTheNewTable)
{
    // A failed fill must answer null and release the new table, although createdPageTables still
    // lists the table.
    host.controller.SetResult ("pageTableController", GetParam().hostSlot, AAX_ERROR_INVALID_PATH);

    {
        AAX_VController proxy (host.controller.Unknown());
        EXPECT_EQ (GetParam().create (proxy), nullptr);
        EXPECT_EQ (host.createdPageTables.size(), 1u);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST_P (ControllerPageTables, FailedCreationStillAsksTheHostAndGivesNull)
{
    host.controller.SetResult ("pageTableController", GetParam().hostSlot, AAX_SUCCESS);
    // The factory makes no table, yet the host is still asked, with null as the last argument.
    host.factory.FailCreations (true);

    {
        AAX_VController proxy (host.controller.Unknown());
        EXPECT_EQ (GetParam().create (proxy), nullptr);
        ASSERT_EQ (host.controller.Calls().size(), 1u);
        // Takes the text from the last comma onward, so only the final argument is compared.
        EXPECT_EQ (host.controller.Calls()[0].arguments.substr (host.controller.Calls()[0].arguments.rfind (',')),
                   ",null");
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST_P (ControllerPageTables, WithoutItsCreatorNothingIsAskedAndTheAnswerIsNull)
{
    // Without the creator interface, neither the controller nor the factory is asked.
    host.controller.Remove (*GetParam().creator);

    {
        AAX_VController proxy (host.controller.Unknown());
        EXPECT_EQ (GetParam().create (proxy), nullptr);
        EXPECT_TRUE (host.controller.Calls().empty());
        EXPECT_TRUE (host.factory.Calls().empty());
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

INSTANTIATE_TEST_SUITE_P (Slots, ControllerPageTables, ::testing::ValuesIn (tableCases),
                          [] (const auto& testInfo)
                          {
                              // Parameter names in gtest may hold only letters, digits and
                              // underscores, so spaces become underscores.
                              std::string name = testInfo.param.name;
                              for (auto& c : name)
                                  if (c == ' ')
                                      c = '_';
                              return name;
                          });
} // namespace
