/*
 * Wires the test host together. The controller answers the factory, both transport versions and
 * the automation interface. The factory makes the host-services component and fresh page tables on
 * request.
 */
#include "TestHost.h"

#include "platform/ACFInterfaceIds.h"

TestHost::TestHost()
{
    controller.Offer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (&factory), &factory);
    controller.Offer (IID_AAX_IACFTransport, static_cast<AAX_IACFTransport*> (&transport), &transport);
    // The same transport object answers both transport identifiers.
    controller.Offer (IID_AAX_IACFTransport_V2, static_cast<AAX_IACFTransport_V2*> (&transport), &transport);
    controller.Offer (IID_AAX_IACFAutomationDelegate, static_cast<AAX_IACFAutomationDelegate*> (&automation),
                      &automation);

    factory.AddClass (CLSID_AAX_HostServices, [this] (const acfUID& interfaceId, void** outInterface)
                      { return services.Query (interfaceId, outInterface); });

    factory.AddClass (CLSID_AAX_PageTable,
                      [this] (const acfUID& interfaceId, void** outInterface)
                      {
                          // Names count from 1 in creation order, e.g. the second table made is
                          // createdPageTable2, so ledger reports tell them apart; each starts with
                          // no reference held by the test.
                          const auto name = "createdPageTable" + std::to_string (createdPageTables.size() + 1);
                          createdPageTables.push_back (std::make_unique<TestHostPageTable> (ledger, name, 0));
                          return createdPageTables.back()->Query (interfaceId, outInterface);
                      });
}
