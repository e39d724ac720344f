#pragma once

#include "TestHostAutomation.h"
#include "TestHostController.h"
#include "TestHostFactory.h"
#include "TestHostPageTable.h"
#include "TestHostServices.h"
#include "TestHostTransport.h"
#include "TestHostViewContainer.h"
#include "TestLedger.h"

#include <memory>
#include <vector>

// A whole AAX host as the library meets it. The controller object stands for one effect instance and, like a
// real host's, also answers the transport, automation and component-factory interfaces; the factory makes the
// host-services component and new page tables. The test holds one reference to each object it owns.
class TestHost
{
public:
    TestHost();

    TestLedger ledger;
    TestHostFactory factory{ledger, "factory", 1};
    TestHostServices services{ledger, "hostServices", 1};
    TestHostTransport transport{ledger, "transport", 1};
    TestHostAutomation automation{ledger, "automation", 1};
    TestHostController controller{ledger, "controller", 1};
    TestHostViewContainer viewContainer{ledger, "viewContainer", 1};
    TestHostPageTable pageTable{ledger, "pageTable", 1};
    // Tables made by the factory: their only reference belongs to whoever asked for them.
    std::vector<std::unique_ptr<TestHostPageTable>> createdPageTables;
};
