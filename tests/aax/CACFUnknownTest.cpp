/*
 * Checks the reference counting and interface queries that effect-parameters and GUI components
 * inherit from CACFUnknown. Counted subclasses report through a shared Lifecycle how often the
 * last-release hook and the destructor run. A table of identifiers drives expectQuery against both
 * components, checking each answer and the count it leaves behind. Separate tests check that the
 * last release deletes exactly once, that the inner interface shares the count, that
 * ACFCanUnloadNow follows the live components, and that an aggregated component hands counting and
 * queries to its outer object.
 */
#include "AAX_CEffectGUI.h"
#include "AAX_CEffectParameters.h"
#include "platform/ACFInterfaceIds.h"

#include "TestCaseName.h"
#include "TestHostObject.h"

#include <gtest/gtest.h>

// Declared here so the tests can call the module's exported unload check directly; its result is
// compared with CacfUnknown-style active counts below.
extern "C" ACFRESULT ACFCanUnloadNow (IACFUnknown* hostObject);

namespace
{
// How often the components of these tests ran their last-release hook and their destructor.
struct Lifecycle
{
    // Only CountedEffectParameters::FinalRelease raises this, because the GUI subclass does not
    // override the hook.
    int finalReleases = 0;
    int destructions = 0;
};

class CountedEffectParameters : public AAX_CEffectParameters
{
public:
    explicit CountedEffectParameters (Lifecycle& lifecycleToCount) : lifecycle (lifecycleToCount) {}
    ~CountedEffectParameters() override { ++lifecycle.destructions; }

private:
    // Private, yet it still runs, because the base calls it through the virtual table on the
    // release that reaches zero.
    void FinalRelease() override { ++lifecycle.finalReleases; }

    Lifecycle& lifecycle;
};

class CountedEffectGUI : public AAX_CEffectGUI
{
public:
    explicit CountedEffectGUI (Lifecycle& lifecycleToCount) : lifecycle (lifecycleToCount) {}
    ~CountedEffectGUI() override { ++lifecycle.destructions; }

private:
    // Empty view hooks, so the GUI component can be built without any view.
    void CreateViewContents() override {}
    void CreateViewContainer() override {}
    void DeleteViewContainer() override {}

    Lifecycle& lifecycle;
};

// The pointer a component answers for an identifier, relative to its primary interface.
enum class Answer
{
    // The answer is the very pointer that was queried.
    primary,
    // The answer is a different non-null pointer, the component's inner unknown.
    inner,
    none
};

struct QueryCase
{
    const char* name;
    acfUID interfaceId;
    Answer effectParameters;
    Answer gui;
};

// gtest prints a failing row through this, showing its name rather than its raw bytes.
void PrintTo (const QueryCase& row, std::ostream* stream)
{
    *stream << row.name;
}

// Every identifier is checked against both components; IID_IACFUnknown answers the inner object on
// each, and a host interface answers on neither.
const QueryCase queryCases[] = {
    {"effect parameters", IID_AAX_IACFEffectParameters, Answer::primary, Answer::none},
    {"effect parameters 2", IID_AAX_IACFEffectParameters_V2, Answer::primary, Answer::none},
    {"effect parameters 3", IID_AAX_IACFEffectParameters_V3, Answer::primary, Answer::none},
    {"effect parameters 4", IID_AAX_IACFEffectParameters_V4, Answer::primary, Answer::none},
    {"GUI", IID_AAX_IACFEffectGUI, Answer::none, Answer::primary},
    {"base", IID_IACFUnknown, Answer::inner, Answer::inner},
    {"a host interface", IID_AAX_IACFController, Answer::none, Answer::none},
};

class ComponentQueries : public ::testing::TestWithParam<QueryCase>
{
};

// Queries a component whose only reference is the test's, then checks the answer and the count it leaves.
void expectQuery (IACFUnknown& primary, const acfUID& interfaceId, Answer expected)
{
    // Seeded with a non-null value so the none case proves a failed query writes nullptr and does
    // not merely leave the pointer untouched.
    void* answer = reinterpret_cast<void*> (uintptr_t{0x1234});
    const ACFRESULT result = primary.QueryInterface (interfaceId, &answer);

    if (expected == Answer::none)
    {
        EXPECT_EQ (result, ACF_E_NOINTERFACE);
        EXPECT_EQ (answer, nullptr);
        // The caller holds one reference and a failed query must add none, so AddRef gives 2; the
        // Release puts it back to 1.
        EXPECT_EQ (primary.AddRef(), 2u);
        primary.Release();
        return;
    }

    ASSERT_EQ (result, ACF_OK);
    ASSERT_NE (answer, nullptr);

    if (expected == Answer::primary)
        EXPECT_EQ (answer, &primary);
    else
        EXPECT_NE (answer, &primary);

    // A successful query adds one: 1 held + 1 answer + this AddRef = 3. The answer shares the
    // component's count, so releasing it returns 1 even when it is the inner unknown.
    EXPECT_EQ (primary.AddRef(), 3u);
    primary.Release();
    EXPECT_EQ (static_cast<IACFUnknown*> (answer)->Release(), 1u);
}
} // namespace

TEST_P (ComponentQueries, AnswerTheirIdentifiersAndCountEachAnswer)
{
    Lifecycle lifecycle;
    const auto& query = GetParam();

    // The cast goes through the primary interface, so the pointer used is that interface's
    // IACFUnknown.
    IACFUnknown* parameters = static_cast<AAX_IACFEffectParameters_V4*> (new CountedEffectParameters (lifecycle));
    IACFUnknown* gui = static_cast<AAX_IACFEffectGUI*> (new CountedEffectGUI (lifecycle));
    // Components start at zero references; this takes the one a host would hold.
    parameters->AddRef();
    gui->AddRef();

    {
        SCOPED_TRACE ("effect parameters");
        expectQuery (*parameters, query.interfaceId, query.effectParameters);
    }
    {
        SCOPED_TRACE ("GUI");
        expectQuery (*gui, query.interfaceId, query.gui);
    }

    // Both counts reach zero, deleting both components, hence the two destructions.
    EXPECT_EQ (parameters->Release(), 0u);
    EXPECT_EQ (gui->Release(), 0u);
    EXPECT_EQ (lifecycle.destructions, 2);
}

INSTANTIATE_TEST_SUITE_P (CACFUnknown, ComponentQueries, ::testing::ValuesIn (queryCases), TestCaseName<QueryCase>);

TEST (CACFUnknown, TheLastReleaseRunsTheHookAndDeletesOnce)
{
    Lifecycle lifecycle;
    IACFUnknown* parameters = static_cast<AAX_IACFEffectParameters_V4*> (new CountedEffectParameters (lifecycle));

    // A new component starts at zero, so the first AddRef returns 1.
    EXPECT_EQ (parameters->AddRef(), 1u);
    EXPECT_EQ (parameters->AddRef(), 2u);
    EXPECT_EQ (parameters->Release(), 1u);
    EXPECT_EQ (lifecycle.destructions, 0);

    // Only the release that reaches zero runs FinalRelease and the destructor, each once.
    EXPECT_EQ (parameters->Release(), 0u);
    EXPECT_EQ (lifecycle.finalReleases, 1);
    EXPECT_EQ (lifecycle.destructions, 1);
}

TEST (CACFUnknown, TheInnerInterfaceKeepsTheComponentAliveToo)
{
    Lifecycle lifecycle;
    IACFUnknown* gui = static_cast<AAX_IACFEffectGUI*> (new CountedEffectGUI (lifecycle));
    void* inner = nullptr;
    // The query itself takes the first reference, so after the AddRef the count is 2, and only the
    // inner's release brings it to 0.
    ASSERT_EQ (gui->QueryInterface (IID_IACFUnknown, &inner), ACF_OK);
    gui->AddRef();

    EXPECT_EQ (gui->Release(), 1u);
    EXPECT_EQ (lifecycle.destructions, 0);
    EXPECT_EQ (static_cast<IACFUnknown*> (inner)->Release(), 0u);
    EXPECT_EQ (lifecycle.destructions, 1);
}

TEST (CACFUnknown, TheModuleCanUnloadOnlyWhenEveryComponentIsGone)
{
    Lifecycle lifecycle;
    const int32_t before = CACFUnknown::GetActiveObjectCount();
    ASSERT_EQ (ACFCanUnloadNow (nullptr), before);

    IACFUnknown* parameters = static_cast<AAX_IACFEffectParameters_V4*> (new CountedEffectParameters (lifecycle));
    IACFUnknown* gui = static_cast<AAX_IACFEffectGUI*> (new CountedEffectGUI (lifecycle));
    parameters->AddRef();
    gui->AddRef();
    EXPECT_EQ (ACFCanUnloadNow (nullptr), before + 2);

    parameters->Release();
    EXPECT_EQ (ACFCanUnloadNow (nullptr), before + 1);
    gui->Release();
    EXPECT_EQ (ACFCanUnloadNow (nullptr), before);
    EXPECT_EQ (before, 0);
}

namespace
{
// A component made as part of an aggregate: its primary interface speaks for the outer object.
class AggregatedComponent : public IACFUnknown, public CACFUnknown
{
public:
    // Giving the outer unknown makes this an aggregated part: GetOuter returns it, and GetInner
    // gives the component's own counted unknown.
    explicit AggregatedComponent (IACFUnknown* outer) : CACFUnknown (outer) {}

    ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override
    {
        // Every primary-interface call goes to the outer object, so the component's own count
        // moves only through Inner().
        return GetOuter()->QueryInterface (interfaceId, outInterface);
    }
    uint32_t AddRef() override { return GetOuter()->AddRef(); }
    uint32_t Release() override { return GetOuter()->Release(); }

    // What the aggregate holds to reach and own the component.
    IACFUnknown* Inner() { return GetInner(); }
};
} // namespace

TEST (CACFUnknown, AnAggregatedComponentCountsOnItsOuterObjectAndLivesByItsInnerOne)
{
    // The ledger follows the references the host objects hand out; Balanced at the end shows that
    // none were left over.
    TestLedger ledger;
    TestHostObject<IACFUnknown> outer (ledger, "outer", 1);
    outer.Offer (IID_IACFUnknown, outer.Unknown());

    auto* component = new AggregatedComponent (outer.Unknown());
    IACFUnknown* inner = component->Inner();
    // The inner reference is the aggregate's hold on the component; it starts at zero, so the
    // first AddRef gives 1.
    EXPECT_EQ (inner->AddRef(), 1u);

    // Through the primary interface every count and query belongs to the outer object.
    EXPECT_EQ (component->AddRef(), 2u);
    void* answer = nullptr;
    EXPECT_EQ (component->QueryInterface (IID_IACFUnknown, &answer), ACF_OK);
    EXPECT_EQ (answer, outer.Unknown());
    // 1 held by the test + 1 from component->AddRef + 1 from the query's answer = 3; the two
    // Releases below drop the two taken here.
    EXPECT_EQ (outer.References(), 3u);
    component->Release();
    outer.Release();

    const int32_t alive = CACFUnknown::GetActiveObjectCount();
    // The inner reaching zero deletes the component, so the active count falls by exactly one.
    EXPECT_EQ (inner->Release(), 0u);
    EXPECT_EQ (CACFUnknown::GetActiveObjectCount(), alive - 1);
    EXPECT_TRUE (ledger.Balanced()) << ledger.Report();
}
