/*
 * Tests the page table proxy against a fake page table that may offer version 1, version 2, both
 * or neither. The row table maps each of the 17 proxy calls to the host slot it should reach and
 * to the version that slot needs, and every row expects -20009 when that version is missing. The
 * parameterized test removes interfaces before building the proxy, runs the rows, and then checks
 * the ledger balances after the proxy is destroyed. A separate test builds the proxy over a null
 * table and checks that it zeroes its output arguments as well as returning -20009.
 */
#include "ProxySlotCase.h"
#include "TestHost.h"

#include "AAX_CString.h"
#include "AAX_VPageTable.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

namespace
{
using Row = ProxySlotCase<AAX_VPageTable>;

// The page table's forwarding table: slots 1 to 9 reach version 1's slots 3 to 11, 10 to 17 version 2's 12 to 19.
std::vector<Row> pageTableRows()
{
    // Builds a fresh vector on each call; rows 1 to 9 need version 1 and rows 10 to 17 need
    // version 2.
    return {
        {"1", [] (AAX_VPageTable& t) { return t.Clear(); }, 3, 1, -20009},
        {"2",
         [] (AAX_VPageTable& t)
         {
             // Each lambda owns its output variables, so the pointer passed to the proxy stays
             // valid for the whole call.
             AAX_CBoolean empty = 0;
             return t.Empty (&empty);
         },
         4, 1, -20009},
        {"3",
         [] (AAX_VPageTable& t)
         {
             int32_t n = 0;
             return t.GetNumPages (&n);
         },
         5, 1, -20009},
        {"4", [] (AAX_VPageTable& t) { return t.InsertPage (1); }, 6, 1, -20009},
        {"5", [] (AAX_VPageTable& t) { return t.RemovePage (1); }, 7, 1, -20009},
        {"6",
         [] (AAX_VPageTable& t)
         {
             int32_t n = 0;
             return t.GetNumMappedParameterIDs (1, &n);
         },
         8, 1, -20009},
        {"7", [] (AAX_VPageTable& t) { return t.ClearMappedParameter (1, 2); }, 9, 1, -20009},
        {"8",
         [] (AAX_VPageTable& t)
         {
             AAX_CString id;
             return t.GetMappedParameterID (1, 2, &id);
         },
         10, 1, -20009},
        {"9", [] (AAX_VPageTable& t) { return t.MapParameterID ("gain", 1, 2); }, 11, 1, -20009},
        {"10",
         [] (AAX_VPageTable& t)
         {
             int32_t n = 0;
             return t.GetNumParametersWithNameVariations (&n);
         },
         12, 2, -20009},
        {"11",
         [] (AAX_VPageTable& t)
         {
             AAX_CString id;
             return t.GetNameVariationParameterIDAtIndex (0, &id);
         },
         13, 2, -20009},
        {"12",
         [] (AAX_VPageTable& t)
         {
             int32_t n = 0;
             return t.GetNumNameVariationsForParameter ("gain", &n);
         },
         14, 2, -20009},
        {"13",
         [] (AAX_VPageTable& t)
         {
             AAX_CString name;
             int32_t length = 0;
             // This call fills two outputs, the name and its length; the null-table test below
             // checks that the length gets cleared.
             return t.GetParameterNameVariationAtIndex ("gain", 0, &name, &length);
         },
         15, 2, -20009},
        {"14",
         [] (AAX_VPageTable& t)
         {
             AAX_CString n;
             return t.GetParameterNameVariationOfLength ("gain", 4, &n);
         },
         16, 2, -20009},
        {"15", [] (AAX_VPageTable& t) { return t.ClearParameterNameVariations(); }, 17, 2, -20009},
        {"16", [] (AAX_VPageTable& t) { return t.ClearNameVariationsForParameter ("gain"); }, 18, 2, -20009},
        {"17", [] (AAX_VPageTable& t) { return t.SetParameterNameVariation ("gain", AAX_CString ("Gn"), 2); }, 19, 2,
         -20009},
    };
}

// One test parameter: which page table versions the fake keeps, under a printable name.
struct VersionsOffered
{
    const char* name;
    std::set<int> versions;
};

// Prints the parameter by name so failing cases are easy to read.
void PrintTo (const VersionsOffered& offered, std::ostream* stream)
{
    *stream << offered.name;
}

class PageTableForwarding : public ::testing::TestWithParam<VersionsOffered>
{
protected:
    TestHost host;
};

TEST_P (PageTableForwarding, EachSlotReachesItsVersionOrAnswersUnimplemented)
{
    // Only versions 1 and 2 exist here; any that isn't offered is removed before the proxy is
    // built.
    if (GetParam().versions.count (1) == 0)
        host.pageTable.Remove (IID_AAX_IACFPageTable);
    if (GetParam().versions.count (2) == 0)
        host.pageTable.Remove (IID_AAX_IACFPageTable_V2);

    {
        // Scoped so the proxy releases the table before the ledger check below.
        AAX_VPageTable proxy (host.pageTable.Unknown());
        ExpectForwarding (pageTableRows(), proxy, host.pageTable, "pageTable", GetParam().versions);
    }

    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

// The offers tested are both versions, version 1 alone, and neither.
INSTANTIATE_TEST_SUITE_P (Offers, PageTableForwarding,
                          ::testing::Values (VersionsOffered{"both", {1, 2}}, VersionsOffered{"v1", {1}},
                                             VersionsOffered{"none", {}}),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (AAX_VPageTable, NullTableGivesAProxyThatClearsItsOutputs)
{
    AAX_VPageTable proxy (nullptr);
    // Both outputs start at nonzero values, so the test can see the proxy reset them to 0.
    AAX_CBoolean empty = 1;
    int32_t length = 9;
    AAX_CString name;

    EXPECT_EQ (proxy.Empty (&empty), -20009);
    EXPECT_EQ (proxy.GetParameterNameVariationAtIndex ("gain", 0, &name, &length), -20009);
    EXPECT_EQ (empty, 0);
    // name is passed but not checked; only the boolean and the length are asserted.
    EXPECT_EQ (length, 0);
}
} // namespace
