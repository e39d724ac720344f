/*
 * Tests the parameter manager's ordered list and lookup by identifier, and how it hands an
 * automation delegate to parameters as they are added and removed. The fixture initializes the
 * manager with a RecordingAutomation before adding four parameters, so each registration is
 * logged. A duplicate identifier, a null parameter, removal of all parameters and destruction are
 * then checked against that log and the index.
 */
#include "RecordingAutomation.h"
#include "TestParameters.h"

#include "AAX_CParameterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class ParameterManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Initialize comes before the adds, so each added parameter is registered with this
        // automation.
        manager.Initialize (&automation);
        for (const char* identifier : {"gain", "drive", "mix", "output"})
            manager.AddParameter (NewParameter (identifier));
    }

    RecordingAutomation automation;
    AAX_CParameterManager manager;
};

TEST_F (ParameterManager, KeepsInsertionOrderAndFindsByIdentifier)
{
    ASSERT_EQ (manager.NumParameters(), 4);

    EXPECT_EQ (manager.GetParameterIndex ("mix"), 2);
    EXPECT_EQ (manager.GetParameterIndex ("gain"), 0);
    EXPECT_EQ (manager.GetParameterIndex ("never added"), -1);
    // Unknown and null identifiers both give -1.
    EXPECT_EQ (manager.GetParameterIndex (nullptr), -1);

    ASSERT_NE (manager.GetParameterByID ("drive"), nullptr);
    EXPECT_STREQ (manager.GetParameterByID ("drive")->Identifier(), "drive");
    // Lookup by identifier and by position return the same object.
    EXPECT_EQ (manager.GetParameterByID ("drive"), manager.GetParameter (1));
    // A prefix does not match; only the whole identifier is found.
    EXPECT_EQ (manager.GetParameterByID ("driv"), nullptr);
    EXPECT_EQ (manager.GetParameterByID (nullptr), nullptr);

    EXPECT_EQ (manager.GetParameter (-1), nullptr);
    // Positions outside 0 to 3 give null rather than failing.
    EXPECT_EQ (manager.GetParameter (4), nullptr);
}

TEST_F (ParameterManager, HandsEachAddedParameterTheAutomationDelegate)
{
    EXPECT_EQ (automation.calls,
               (std::vector<std::string>{"register gain", "register drive", "register mix", "register output"}));
}

TEST_F (ParameterManager, SecondParameterWithAnIdentifierIsNeitherListedNorGivenTheDelegate)
{
    std::unique_ptr<AAX_IParameter> duplicate (NewParameter ("mix", 0.25f));
    automation.calls.clear();

    // Added while the first mix is listed: the manager keeps the first at index 2 and does not
    // register the second.
    manager.AddParameter (duplicate.get());

    EXPECT_EQ (manager.NumParameters(), 4);
    EXPECT_NE (manager.GetParameterByID ("mix"), duplicate.get());
    EXPECT_EQ (manager.GetParameterIndex ("mix"), 2);
    EXPECT_TRUE (automation.calls.empty());
    // The duplicate stays with the caller, who deletes it here; a manager that kept it would delete it twice.
}

TEST_F (ParameterManager, NullParameterIsIgnored)
{
    manager.AddParameter (nullptr);
    EXPECT_EQ (manager.NumParameters(), 4);
}

TEST_F (ParameterManager, RemoveAllParametersDeletesThemAndEmptiesTheIndex)
{
    automation.calls.clear();

    // Parameters are unregistered in insertion order, and the index is emptied as well.
    manager.RemoveAllParameters();

    EXPECT_EQ (automation.calls, (std::vector<std::string>{"unregister gain", "unregister drive", "unregister mix",
                                                           "unregister output"}));
    EXPECT_EQ (manager.NumParameters(), 0);
    EXPECT_EQ (manager.GetParameterByID ("gain"), nullptr);
    EXPECT_EQ (manager.GetParameterIndex ("gain"), -1);

    // After the removal, the next add starts again at index 0.
    manager.AddParameter (NewParameter ("gain"));
    EXPECT_EQ (manager.GetParameterIndex ("gain"), 0);
}

TEST (ParameterManagerLifetime, DestructorDeletesWhatRemains)
{
    RecordingAutomation automation;
    {
        AAX_CParameterManager manager;
        manager.Initialize (&automation);
        manager.AddParameter (NewParameter ("a"));
        manager.AddParameter (NewParameter ("b"));
    }

    // Leaving the block destroys the manager, which unregisters a and b in insertion order after
    // their registrations.
    EXPECT_EQ (automation.calls,
               (std::vector<std::string>{"register a", "register b", "unregister a", "unregister b"}));
}

TEST (ParameterManagerLifetime, WithoutAutomationParametersAreAddedAlone)
{
    AAX_CParameterManager manager;
    // No Initialize: without a delegate, setting a value stores it directly.
    manager.AddParameter (NewParameter ("a"));

    ASSERT_NE (manager.GetParameterByID ("a"), nullptr);
    EXPECT_TRUE (manager.GetParameterByID ("a")->SetValueWithFloat (0.75f));

    float value = 0.0f;
    EXPECT_TRUE (manager.GetParameterByID ("a")->GetValueAsFloat (&value));
    EXPECT_EQ (value, 0.75f);
}
} // namespace
