/*
 * Tests the view container proxy an editor uses to talk to its host window. Rows cover the calls
 * that return a result: those for modifiers, view size and single-parameter mouse events need
 * version 1, the multi-parameter mouse calls need version 2, and all answer -20009 when missing
 * except setting the view size, which answers success. The parameterized test runs these rows for
 * each combination of offered versions, including version 2 alone. Further tests check the type
 * and native view pointer, a container without version 1, and the order in which the view size
 * arguments reach the host.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_Errors.h"
#include "AAX_VViewContainer.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

namespace
{
using Row = ProxySlotCase<AAX_VViewContainer>;

// Passed with a count of 2 to the multi-parameter mouse rows; it must stay at least that long.
const AAX_CParamID parameterIds[] = {"gain", "drive"};

// The view container's result slots; setting the view size answers success when version 1 is missing.
const std::vector<Row> containerRows = {
    {"3 modifiers",
     [] (AAX_VViewContainer& v)
     {
         uint32_t mods = 0;
         return v.GetModifiers (&mods);
     },
     5, 1, -20009},
    {"4 view size",
     [] (AAX_VViewContainer& v) {
         // When version 1 is missing this row expects 0, success, not an absent code.
         return v.SetViewSize ({525.0f, 950.0f});
     },
     6, 1, 0},
    {"5 mouse down", [] (AAX_VViewContainer& v) { return v.HandleParameterMouseDown ("gain", 1); }, 7, 1, -20009},
    {"6 mouse drag", [] (AAX_VViewContainer& v) { return v.HandleParameterMouseDrag ("gain", 1); }, 8, 1, -20009},
    {"7 mouse up", [] (AAX_VViewContainer& v) { return v.HandleParameterMouseUp ("gain", 1); }, 9, 1, -20009},
    {"8 several down", [] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseDown (parameterIds, 2, 0); },
     10, 2, -20009},
    {"9 several drag", [] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseDrag (parameterIds, 2, 0); },
     11, 2, -20009},
    {"10 several up", [] (AAX_VViewContainer& v) { return v.HandleMultipleParametersMouseUp (parameterIds, 2, 0); }, 12,
     2, -20009},
};

struct VersionsOffered
{
    const char* name;
    std::set<int> versions;
};

void PrintTo (const VersionsOffered& offered, std::ostream* stream)
{
    *stream << offered.name;
}

// One TestHost per test, whose ledger tracks the references the proxy takes.
class ViewContainerForwarding : public ::testing::TestWithParam<VersionsOffered>
{
protected:
    TestHost host;
};

TEST_P (ViewContainerForwarding, EachSlotReachesItsVersionOrAnswersAbsent)
{
    // Removing version 1 while keeping version 2 (the "v2" offer) leaves only the multi-parameter
    // rows reachable.
    if (GetParam().versions.count (1) == 0)
        host.viewContainer.Remove (IID_AAX_IACFViewContainer);
    if (GetParam().versions.count (2) == 0)
        host.viewContainer.Remove (IID_AAX_IACFViewContainer_V2);

    {
        AAX_VViewContainer proxy (host.viewContainer.Unknown());
        ExpectForwarding (containerRows, proxy, host.viewContainer, "viewContainer", GetParam().versions);
    }

    // The proxy releases the container it held, so closing the editor leaks no host window.
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

// Unlike the page table and transport, this suite also tests version 2 offered without version 1.
INSTANTIATE_TEST_SUITE_P (Offers, ViewContainerForwarding,
                          ::testing::Values (VersionsOffered{"both", {1, 2}}, VersionsOffered{"v1", {1}},
                                             VersionsOffered{"v2", {2}}, VersionsOffered{"none", {}}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (AAX_VViewContainer, TypeAndNativeViewComeFromTheHost)
{
    TestHost host;
    AAX_VViewContainer proxy (host.viewContainer.Unknown());

    // GetType and GetPtr return values rather than a result, so they are checked here and not in
    // the row table.
    EXPECT_EQ (proxy.GetType(), 3);
    EXPECT_EQ (proxy.GetPtr(), &host.viewContainer.nativeView);
}

TEST (AAX_VViewContainer, WithoutVersionOneTheEditorSeesNoViewAndItsSizeAccepted)
{
    TestHost host;
    host.viewContainer.Remove (IID_AAX_IACFViewContainer);

    {
        AAX_VViewContainer proxy (host.viewContainer.Unknown());
        // Starts with all bits set, so the reset to 0 below is visible.
        uint32_t modifiers = 0xFFFFFFFFu;

        EXPECT_EQ (proxy.GetType(), 0);
        EXPECT_EQ (proxy.GetPtr(), nullptr);
        EXPECT_EQ (proxy.SetViewSize ({525.0f, 950.0f}), AAX_SUCCESS);
        EXPECT_EQ (proxy.GetModifiers (&modifiers), -20009);
        EXPECT_EQ (modifiers, 0u);
        // No call reached the container at all, including the view size call that still reported
        // success.
        EXPECT_TRUE (host.viewContainer.Calls().empty());
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

TEST (AAX_VViewContainer, ViewSizeReachesTheHostVerticalFirst)
{
    TestHost host;
    AAX_VViewContainer proxy (host.viewContainer.Unknown());

    proxy.SetViewSize ({525.0f, 950.0f});

    ASSERT_EQ (host.viewContainer.Calls().size(), 1u);
    // The fake records the arguments as "525,950", in the order they appear in the braced size.
    EXPECT_EQ (host.viewContainer.Calls()[0].arguments, "525,950");
}
} // namespace
