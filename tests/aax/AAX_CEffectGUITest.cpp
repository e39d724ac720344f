/*
 * Drives the effect GUI base class through its primary interface as a host does: initialise with a
 * view object, attach, replace and detach view containers, then uninitialise. TestGUI logs each
 * override the base calls, together with what it can reach at that moment. The tests compare that
 * log with the expected order. The EffectGUI fixture builds an instance host with 24 float
 * parameters. Its TearDown releases the GUI's reference expecting a count of 0, closes the host
 * and checks that the host's ledger balances.
 */
#include "TestEffect.h"
#include "TestInstanceHost.h"

#include "AAX_CEffectGUI.h"
#include "AAX_Errors.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A GUI component as a plug-in derives it, logging what the base asks of it and what it can reach at that moment.
class TestGUI : public AAX_CEffectGUI
{
public:
    // Queries the base for its primary interface. The tests release this reference at the end and
    // expect a count of 0.
    AAX_IACFEffectGUI* Primary()
    {
        void* primary = nullptr;
        QueryInterface (IID_AAX_IACFEffectGUI, &primary);
        return static_cast<AAX_IACFEffectGUI*> (primary);
    }

    AAX_Result ParameterUpdated (AAX_CParamID id) override
    {
        log.push_back (std::string ("updated ") + id);
        return AAX_SUCCESS;
    }

    std::vector<std::string> log;
    // The native views of the containers, in the order they were handed over, to name them in the log.
    std::vector<void*> views;

    // The controller the GUI was given when it made its contents, kept as a plug-in's editor may keep it.
    AAX_IController* controllerOfContents = nullptr;

protected:
    void CreateViewContents() override
    {
        log.push_back ("contents");
        // Keeps the controller so a test can still use it after a refused second initialisation.
        controllerOfContents = GetController();
    }
    void CreateViewContainer() override { log.push_back ("create in " + ContainerName()); }
    void DeleteViewContainer() override
    {
        // Records whether effect parameters are still reachable at deletion. This shows whether
        // detaching comes before uninitialisation lets them go.
        log.push_back ("delete from " + ContainerName() +
                       (GetEffectParameters() != nullptr ? " with effect" : " without effect"));
    }

private:
    // Numbers containers by first sighting. A view seen before keeps its number and a new one is
    // appended, so the first container attached is 'container 1' and the next is 'container 2'. A
    // null view logs as 'nothing'.
    std::string ContainerName()
    {
        void* view = GetViewContainerPtr();

        if (view == nullptr)
            return "nothing";

        for (size_t i = 0; i < views.size(); ++i)
            if (views[i] == view)
                return "container " + std::to_string (i + 1);

        views.push_back (view);
        return "container " + std::to_string (views.size());
    }
};

std::vector<AAX_IParameter*> Parameters (int count)
{
    std::vector<AAX_IParameter*> parameters;

    for (int i = 1; i <= count; ++i)
        parameters.push_back (TestEffect::FloatParameter (("p" + std::to_string (i)).c_str(), "P"));

    return parameters;
}

// An instance of 24 parameters with its GUI component over the host's view object.
class EffectGUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parameters are p1 to p24, and the attaching tests expect their updates in that
        // order.
        ASSERT_EQ (host.Initialize ((new TestEffect (Parameters (24)))->Primary()), AAX_SUCCESS);
        gui = new TestGUI;
        primary = gui->Primary();
    }

    void TearDown() override
    {
        EXPECT_EQ (primary->Release(), 0u);
        host.Close();
        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }

    std::vector<std::string> Announcements (int count)
    {
        std::vector<std::string> lines;

        for (int i = 1; i <= count; ++i)
            lines.push_back ("updated p" + std::to_string (i));

        return lines;
    }

    TestInstanceHost host;
    // A second container on the host's ledger, so its references are counted in the same balance.
    TestHostViewContainer secondContainer{host.ledger, "secondContainer", 1};
    TestGUI* gui = nullptr;
    AAX_IACFEffectGUI* primary = nullptr;
};
} // namespace

TEST_F (EffectGUI, WithoutAViewObjectTheInitialisationFailsAndShowsNothing)
{
    EXPECT_EQ (primary->Initialize (nullptr), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_TRUE (gui->log.empty());
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    EXPECT_TRUE (gui->log.empty());
}

// A second initialisation would replace the proxies that the editor may still use: it is refused while the GUI is
// initialised, which goes on as it was, and welcome again once it is uninitialised.
TEST_F (EffectGUI, SecondInitialisationIsRefusedUntilUninitialised)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    auto* const controller = gui->controllerOfContents;
    ASSERT_NE (controller, nullptr);

    // The refused initialisation changes nothing. The log holds only the first 'contents', the
    // kept controller still answers, and attaching still logs the create line plus 24 updates.
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ (gui->log, std::vector<std::string>{"contents"});
    AAX_CSampleRate sampleRate = 0;
    EXPECT_EQ (controller->GetSampleRate (&sampleRate), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);
    EXPECT_EQ (gui->log.size(), 2u + 24u);

    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    // Once uninitialised, the GUI accepts a new initialisation.
    EXPECT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
}

TEST_F (EffectGUI, AttachingAContainerAnnouncesEveryParameterInListOrder)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);

    auto expected = std::vector<std::string>{"contents", "create in container 1"};
    const auto announcements = Announcements (24);
    expected.insert (expected.end(), announcements.begin(), announcements.end());
    EXPECT_EQ (gui->log, expected);

    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
}

// The editor leaves the window it is in before another takes its place, as it does when it is detached.
TEST_F (EffectGUI, ReplacingAnAttachedContainerDetachesTheEditorFirst)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);
    gui->log.clear();

    // The deletion from the first container, with the effect still reachable, is logged before the
    // creation in the second, and then come the 24 updates. Each container ends with one
    // reference.
    ASSERT_EQ (primary->SetViewContainer (secondContainer.Unknown()), AAX_SUCCESS);
    ASSERT_GE (gui->log.size(), 2u);
    EXPECT_EQ (gui->log[0], "delete from container 1 with effect");
    EXPECT_EQ (gui->log[1], "create in container 2");
    EXPECT_EQ (gui->log.size(), 2u + 24u);
    EXPECT_EQ (host.viewContainer.References(), 1u);

    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (secondContainer.References(), 1u);
}

TEST_F (EffectGUI, DetachingTwiceDeletesTheContainerTwiceAndNothingElse)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);
    gui->log.clear();

    // The second detach still calls DeleteViewContainer, now with no container, and releases
    // nothing more.
    EXPECT_EQ (primary->SetViewContainer (nullptr), AAX_SUCCESS);
    EXPECT_EQ (primary->SetViewContainer (nullptr), AAX_SUCCESS);
    EXPECT_EQ (gui->log,
               (std::vector<std::string>{"delete from container 1 with effect", "delete from nothing with effect"}));
    EXPECT_EQ (host.viewContainer.References(), 1u);
}

TEST_F (EffectGUI, UninitialisingDetachesBeforeItReleasesAnything)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);
    gui->log.clear();

    // Uninitialising with a container attached deletes it first, while effect parameters are still
    // reachable.
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (gui->log, std::vector<std::string>{"delete from container 1 with effect"});
}

TEST_F (EffectGUI, BaseAnswersForWhatTheEditorDoesNotProvide)
{
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    AAX_Point size{12.0f, 34.0f};
    // TestGUI overrides neither, so GetViewSize leaves the given point as it was and a custom
    // label is refused with AAX_ERROR_NULL_OBJECT.
    EXPECT_EQ (primary->GetViewSize (&size), AAX_SUCCESS);
    EXPECT_EQ (size.vert, 12.0f);
    EXPECT_EQ (size.horz, 34.0f);
    AAX_CString label;
    EXPECT_EQ (primary->GetCustomLabel (0, &label), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (primary->SetControlHighlightInfo ("p1", true, AAX_eHighlightColor_Red), AAX_SUCCESS);
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
}

// A view object that answers no effect-parameters interface leaves the GUI without one: nothing is announced.
TEST_F (EffectGUI, WithoutEffectParametersNothingIsAnnounced)
{
    // With no effect on the view object, the container is still created but no parameter is
    // announced.
    host.viewObject.effect = nullptr;
    ASSERT_EQ (primary->Initialize (host.viewObject.Unknown()), AAX_SUCCESS);
    ASSERT_EQ (primary->SetViewContainer (host.viewContainer.Unknown()), AAX_SUCCESS);
    EXPECT_EQ (gui->log, (std::vector<std::string>{"contents", "create in container 1"}));
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
}

TEST (EffectGUIHost, WithoutAComponentFactoryTheInitialisationFails)
{
    TestLedger ledger;
    TestHostController controller (ledger, "controller", 1);
    auto* gui = new TestGUI;
    auto* primary = gui->Primary();

    // A bare controller gives Initialize no component factory, so it fails with ACF_E_NOINTERFACE
    // before any override runs. Uninitialize and the final release must still work, and the ledger
    // must balance.
    EXPECT_EQ (primary->Initialize (controller.Unknown()), ACF_E_NOINTERFACE);
    EXPECT_TRUE (gui->log.empty());
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (primary->Release(), 0u);
    EXPECT_TRUE (ledger.Balanced()) << ledger.Report();
}
