#pragma once

#include "TestHostCollection.h"
#include "TestHostComponentDescriptor.h"
#include "TestHostDescriptionHost.h"
#include "TestHostEffectDescriptor.h"
#include "TestHostFactory.h"
#include "TestHostFeatureInfo.h"
#include "TestHostPropertyMap.h"
#include "TestHostServices.h"
#include "TestLedger.h"

#include <functional>
#include <memory>
#include <vector>

// An AAX host as a module meets it when it starts and registers: the host object handed to the entry points
// answers the component factory, which makes the host-services component and, for each registration, the
// collection, effect descriptors, component descriptors and property maps that record the description. The
// description host and its stem-format feature are offered only on request. Objects the factory makes belong to
// whoever asked for them; the test holds one reference to each object it owns.
class TestRegistrationHost
{
public:
    TestRegistrationHost();

    // A host that answers the description host interface, with the stem-format feature behind it.
    void OfferDescriptionHost();
    // Made objects answer 0 from every slot, as a working host does, instead of the test host's 1000 + slot.
    void AnswerSuccess() { answerSuccess = true; }

    // Runs on every object the factory makes for a description, to switch versions off or answers null.
    std::function<void (TestHostObjectBase& made)> prepareMade;

    IACFUnknown* Unknown() { return host.Unknown(); }
    TestHostCollection& LastCollection() { return *collections.back(); }

    TestLedger ledger;
    TestHostFactory factory{ledger, "factory", 1};
    TestHostServices services{ledger, "hostServices", 1};
    TestHostObject<IACFUnknown> host{ledger, "registrationHost", 1};
    TestHostDescriptionHost descriptionHost{ledger, "descriptionHost", 1};
    TestHostFeatureInfo stemFormatFeature{ledger, "stemFormatFeature", 1};
    TestHostPropertyMap stemFormatSupport{ledger, "stemFormatSupport", 1};

    std::vector<std::unique_ptr<TestHostCollection>> collections;
    std::vector<std::unique_ptr<TestHostEffectDescriptor>> effectDescriptors;
    std::vector<std::unique_ptr<TestHostComponentDescriptor>> componentDescriptors;
    std::vector<std::unique_ptr<TestHostPropertyMap>> propertyMaps;

private:
    template <typename Object>
    TestHostFactory::Creator MakeCreator (std::vector<std::unique_ptr<Object>>& made, std::string stem);

    bool answerSuccess = false;
};
