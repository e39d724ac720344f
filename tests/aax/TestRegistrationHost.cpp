/*
 * Sets up the registration host: the host object answers IACFUnknown and the component factory,
 * whose classes hand out the one host-services object or, for each description request, a fresh
 * ledger-tracked object.
 */
#include "TestRegistrationHost.h"

#include "AAX_UIDs.h"
#include "platform/ACFInterfaceIds.h"

#include <string>

// Makes one more host object of a class for whoever asked, seen through the asked interface.
template <typename Object>
TestHostFactory::Creator TestRegistrationHost::MakeCreator (std::vector<std::unique_ptr<Object>>& made,
                                                            std::string stem)
{
    return [this, &made, stem] (const acfUID& interfaceId, void** outInterface)
    {
        // Names count up from 1, so the first collection is "collection1"; the test holds none of
        // the new object's references, so the ledger balances only if each one taken is released.
        made.push_back (std::make_unique<Object> (ledger, stem + std::to_string (made.size() + 1), 0));
        auto& object = *made.back();

        if (answerSuccess)
            object.AnswerSuccess();

        // Runs after AnswerSuccess, so the hook can switch off versions or answers on an object
        // that already answers success.
        if (prepareMade)
            prepareMade (object);

        return object.Query (interfaceId, outInterface);
    };
}

TestRegistrationHost::TestRegistrationHost()
{
    host.Offer (IID_IACFUnknown, host.Unknown());
    host.Offer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (&factory), &factory);

    // Host services is the one member object, queried for each request instead of made anew.
    factory.AddClass (CLSID_AAX_HostServices, [this] (const acfUID& interfaceId, void** outInterface)
                      { return services.Query (interfaceId, outInterface); });
    factory.AddClass (CLSID_AAX_Collection, MakeCreator (collections, "collection"));
    factory.AddClass (CLSID_AAX_EffectDescriptor, MakeCreator (effectDescriptors, "effectDescriptor"));
    factory.AddClass (CLSID_AAX_ComponentDescriptor, MakeCreator (componentDescriptors, "componentDescriptor"));
    factory.AddClass (CLSID_AAX_PropertyMap, MakeCreator (propertyMaps, "propertyMap"));

    // The stem-format feature is wired up here, but the host answers the description host
    // interface only after OfferDescriptionHost.
    stemFormatFeature.properties = &stemFormatSupport;
    descriptionHost.OfferFeature (AAXATTR_ClientFeature_StemFormat, stemFormatFeature);
    descriptionHost.SetResult ("descriptionHost", 3, 0);
}

void TestRegistrationHost::OfferDescriptionHost()
{
    host.Offer (IID_AAX_IACFDescriptionHost, static_cast<AAX_IACFDescriptionHost*> (&descriptionHost),
                &descriptionHost);
}
