// The module's entry points, compiled into this test program as they are into the module.

#include "TestEffectDescriptions.h"
#include "TestRegistrationHost.h"

#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VHostServices.h"
#include "platform/ACFInterfaceIds.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Declared with C linkage so these names match the module's exported functions that are compiled
// into this program.
extern "C"
{
    ACFRESULT ACFRegisterPlugin (IACFUnknown* hostObject, IACFUnknown** outDefinition);
    ACFRESULT ACFRegisterComponent (IACFUnknown* hostObject, uint32_t index, IACFUnknown** outComponent);
    ACFRESULT ACFGetClassFactory (IACFUnknown* hostObject, const acfUID& classId, const acfUID& interfaceId,
                                  void** outFactory);
    ACFRESULT ACFCanUnloadNow (IACFUnknown* hostObject);
    ACFRESULT ACFStartup (IACFUnknown* hostObject);
    ACFRESULT ACFShutdown (IACFUnknown* hostObject);
    ACFRESULT ACFGetSDKVersion (uint64_t* outVersion);
}

namespace
{
// Something a host would never hand back, to see that an out pointer is really written.
IACFUnknown* const notWritten = reinterpret_cast<IACFUnknown*> (uintptr_t{0x1234});

class EntryPoints : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Shutting down in TearDown clears the process-wide host services even after a test failed
        // halfway. The ledger is checked only afterwards, so references released by shutdown are
        // counted.
        ACFShutdown (nullptr);
        // Restores the default description so that one test's hook never leaks into the next.
        testEffectDescriptions = nullptr;
        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }

    TestRegistrationHost host;
};
} // namespace

TEST_F (EntryPoints, StartupKeepsTheFirstHostServicesAndShutdownDeletesThem)
{
    EXPECT_EQ (ACFStartup (host.Unknown()), ACF_OK);
    auto* first = AAX_VHostServices::Get();
    ASSERT_NE (first, nullptr);

    // A second startup keeps the first services object instead of replacing it.
    EXPECT_EQ (ACFStartup (host.Unknown()), ACF_OK);
    EXPECT_EQ (AAX_VHostServices::Get(), first);

    EXPECT_EQ (ACFShutdown (host.Unknown()), ACF_OK);
    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
    // A shutdown after the services are gone still answers OK, which is what lets TearDown shut
    // down after tests that already did.
    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);
}

TEST_F (EntryPoints, StartupWithoutAHostObjectCreatesNothing)
{
    EXPECT_EQ (ACFStartup (nullptr), ACF_OK);
    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
}

TEST_F (EntryPoints, StartupOverABrokenFactoryFailsWithoutThrowing)
{
    // The host answers the factory query with success but a null object. Startup must turn that
    // into ACF_E_UNEXPECTED rather than let an exception escape.
    host.host.AnswerNull (IID_IACFComponentFactory);

    EXPECT_EQ (ACFStartup (host.Unknown()), ACF_E_UNEXPECTED);
    EXPECT_EQ (AAX_VHostServices::Get(), nullptr);
}

TEST_F (EntryPoints, ClassFactoryIsUnimplementedAndNullsItsOutPointer)
{
    // Preloading notWritten shows that the out pointer is set to null. The null out pointer in the
    // later call is accepted with the same result.
    void* factory = notWritten;
    EXPECT_EQ (ACFGetClassFactory (host.Unknown(), IID_IACFUnknown, IID_IACFUnknown, &factory),
               AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (factory, nullptr);
    EXPECT_EQ (ACFGetClassFactory (host.Unknown(), IID_IACFUnknown, IID_IACFUnknown, nullptr), AAX_ERROR_UNIMPLEMENTED);
}

TEST_F (EntryPoints, RegisterComponentRegistersNothingWhateverTheIndex)
{
    // Includes the largest uint32 index. Every index answers OK and yields no component.
    for (uint32_t index : {0u, 1u, 7u, 0xFFFFFFFFu})
    {
        IACFUnknown* component = notWritten;
        EXPECT_EQ (ACFRegisterComponent (host.Unknown(), index, &component), ACF_OK) << index;
        EXPECT_EQ (component, nullptr) << index;
    }

    EXPECT_EQ (ACFRegisterComponent (host.Unknown(), 0, nullptr), ACF_OK);
}

TEST_F (EntryPoints, SDKVersionIsTwoPointThreeAndAMissingOutPointerIsRefused)
{
    uint64_t version = 0;
    EXPECT_EQ (ACFGetSDKVersion (&version), ACF_OK);
    // Compared as one packed 64-bit value.
    EXPECT_EQ (version, 0x0000020300D5E5B4u);
    EXPECT_EQ (ACFGetSDKVersion (nullptr), ACF_E_POINTER);
}

TEST_F (EntryPoints, RegistrationHandsTheHostThePlugInDefinition)
{
    IACFUnknown* definition = notWritten;
    EXPECT_EQ (ACFRegisterPlugin (host.Unknown(), &definition), ACF_OK);

    // The host made exactly one collection, and the definition handed back is that collection's
    // unknown.
    ASSERT_EQ (host.collections.size(), 1u);
    EXPECT_EQ (definition, host.LastCollection().Unknown());
    // Releases the reference registration handed out, so the ledger balances in TearDown.
    definition->Release();
}

TEST_F (EntryPoints, RegistrationWithoutAnOutPointerDescribesNothing)
{
    bool described = false;
    // The hook records whether description ran. The missing out pointer must be refused before it
    // does.
    testEffectDescriptions = [&] (AAX_ICollection*)
    {
        described = true;
        return AAX_Result{0};
    };

    EXPECT_EQ (ACFRegisterPlugin (host.Unknown(), nullptr), ACF_E_POINTER);
    EXPECT_FALSE (described);
}

TEST_F (EntryPoints, AFailedDescriptionComesBackWithItsCodeAndTwoTraces)
{
    // Startup comes first so that host services exist to receive the traces.
    ASSERT_EQ (ACFStartup (host.Unknown()), ACF_OK);
    testEffectDescriptions = [] (AAX_ICollection*) { return AAX_Result{AAX_ERROR_NULL_OBJECT}; };

    IACFUnknown* definition = notWritten;
    EXPECT_EQ (ACFRegisterPlugin (host.Unknown(), &definition), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (definition, nullptr);

    // The first trace is raised where the failed result is checked and thrown, and the second
    // where registration catches it, each with its own priority.
    ASSERT_EQ (host.services.traces.size(), 2u);
    EXPECT_EQ (host.services.traces[0].priority, 0x04000000);
    EXPECT_EQ (host.services.traces[0].message, "AAX_CheckedResult - throwing AAX_ERROR_NULL_OBJECT (-20004)");
    EXPECT_EQ (host.services.traces[1].priority, 0x08000000);
    EXPECT_EQ (host.services.traces[1].message, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)");
}

namespace
{
struct RegistrationFailure
{
    const char* name;
    // Changes the host before registration. Null leaves the host as built.
    std::function<void (TestRegistrationHost&)> prepare;
    // Replaces the effect description. Null keeps the default.
    std::function<AAX_Result (AAX_ICollection*)> describe;
    AAX_Result expectedResult;
    // The catch's trace line, or empty when the failure raises none.
    const char* expectedTrace;
};

void PrintTo (const RegistrationFailure& row, std::ostream* stream)
{
    *stream << row.name;
}

class RegistrationFailures : public ::testing::TestWithParam<RegistrationFailure>
{
};

// Only a ResultError keeps its own code. Any, standard exceptions, other thrown values and a
// factory query answered with null all come back as AAX_ERROR_UNKNOWN_EXCEPTION. The trace carries
// the exception's text, or "unknown" when there is none.
const RegistrationFailure registrationFailures[] = {
    {"collection refuses the registration identifier",
     [] (TestRegistrationHost& host)
     { host.prepareMade = [] (TestHostObjectBase& made) { made.Remove (IID_IACFPluginDefinition); }; },
     nullptr, AAX_ERROR_NULL_OBJECT, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)"},
    {"host made no collection", [] (TestRegistrationHost& host) { host.factory.FailCreations (true); }, nullptr,
     AAX_ERROR_NULL_OBJECT, "AAXRegisterPlugin exception caught: AAX_ERROR_NULL_OBJECT (-20004)"},
    {"factory query succeeds without a factory",
     [] (TestRegistrationHost& host) { host.host.AnswerNull (IID_IACFComponentFactory); }, nullptr,
     AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: unknown"},
    {"description throws a result error", nullptr,
     [] (AAX_ICollection*) -> AAX_Result { throw AAX::Exception::ResultError (AAX_ERROR_INVALID_PARAMETER_ID); },
     AAX_ERROR_INVALID_PARAMETER_ID, "AAXRegisterPlugin exception caught: AAX_ERROR_INVALID_PARAMETER_ID (-20001)"},
    {"description throws the library's base exception", nullptr,
     [] (AAX_ICollection*) -> AAX_Result { throw AAX::Exception::Any ("broken", "describe", "12"); },
     AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: broken func:describe line:12"},
    {"description throws a standard exception", nullptr,
     [] (AAX_ICollection*) -> AAX_Result { throw std::runtime_error ("out of memory"); }, AAX_ERROR_UNKNOWN_EXCEPTION,
     "AAXRegisterPlugin exception caught: out of memory"},
    {"description throws something else", nullptr, [] (AAX_ICollection*) -> AAX_Result { throw 7; },
     AAX_ERROR_UNKNOWN_EXCEPTION, "AAXRegisterPlugin exception caught: unknown"},
};
} // namespace

TEST_P (RegistrationFailures, AnswerAResultWithANullDefinition)
{
    const auto& failure = GetParam();
    // This suite is not built on EntryPoints, so it makes its own host and does its own cleanup at
    // the end of the body.
    TestRegistrationHost host;
    ASSERT_EQ (ACFStartup (host.Unknown()), ACF_OK);

    if (failure.prepare)
        failure.prepare (host);

    testEffectDescriptions = failure.describe;

    IACFUnknown* definition = notWritten;
    EXPECT_EQ (ACFRegisterPlugin (host.Unknown(), &definition), failure.expectedResult);
    EXPECT_EQ (definition, nullptr);

    // Only the last trace is compared, because some failures also raise an earlier trace before
    // the catch, as in the two-trace test above.
    ASSERT_FALSE (host.services.traces.empty());
    EXPECT_EQ (host.services.traces.back().message, failure.expectedTrace);
    EXPECT_EQ (host.services.traces.back().priority, 0x08000000);

    // Clearing the hook and shutting down here stands in for a TearDown, which this suite does not
    // have.
    testEffectDescriptions = nullptr;
    EXPECT_EQ (ACFShutdown (nullptr), ACF_OK);
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

INSTANTIATE_TEST_SUITE_P (EntryPoints, RegistrationFailures, ::testing::ValuesIn (registrationFailures),
                          TestCaseName<RegistrationFailure>);
