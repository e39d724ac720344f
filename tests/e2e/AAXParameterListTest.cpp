// An AAX host and a VST3 host see the same parameters: for each of the plug-in's own, the AAX module answers
// with the name, steps and texts the VST3 bundle gives in the headless host.

#include "BundleUnderTest.h"

#include "TestInstanceHost.h"
#include "TestModule.h"

#include "AAX_CString.h"
#include "AAX_Errors.h"

#include <map>

TEST (AAXParameterList, EveryParameterMatchesTheVst3Bundle)
{
    // The integer parameters: presets 0 to 1000, bands 0 to 6.
    const std::map<std::string, int32_t> integerSteps = {{"preset", 1001}, {"selectedBand", 7}};

    auto vst3 = loadPluginUnderTest();
    ASSERT_NE (vst3, nullptr);
    TestModule module;
    std::string whyNot;
    ASSERT_TRUE (module.Ready (whyNot)) << whyNot;
    TestInstanceHost aax (module);
    ASSERT_EQ (aax.Initialize(), AAX_SUCCESS);
    auto& effect = *aax.effect;

    int32_t count = 0;
    ASSERT_EQ (effect.GetNumberOfParameters (&count), AAX_SUCCESS);
    // Each adapter adds its own bypass after the plug-in's parameters.
    ASSERT_EQ (count, vst3->getPlugin().getParameters().size());

    for (int32_t index = 0; index + 1 < count; ++index)
    {
        AAX_CString id;
        ASSERT_EQ (effect.GetParameterIDFromIndex (index, &id), AAX_SUCCESS);
        SCOPED_TRACE (id.Get());
        auto* parameter = vst3->findParameter (id.Get());
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter, vst3->getPlugin().getParameters()[index]);

        AAX_CString name;
        EXPECT_EQ (effect.GetParameterName (id.Get(), &name), AAX_SUCCESS);
        EXPECT_EQ (juce::String (name.Get()), parameter->getName (31));

        // VST3 hosts learn steps only for discrete parameters; the AAX adapter also gives the integer ones theirs.
        int32_t steps = 0;
        EXPECT_EQ (effect.GetParameterNumberOfSteps (id.Get(), &steps), AAX_SUCCESS);
        const auto integer = integerSteps.find (id.Get());
        if (parameter->isDiscrete())
            EXPECT_EQ (steps, parameter->getNumSteps());
        else if (integer != integerSteps.end())
            EXPECT_EQ (steps, integer->second);
        else
            EXPECT_EQ (steps, 2048);

        for (const float normalised : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        {
            AAX_CString text;
            EXPECT_EQ (effect.GetParameterStringFromValue (id.Get(), normalised, &text, 32), AAX_SUCCESS);
            EXPECT_EQ (juce::String (text.Get()), parameter->getText (normalised, 32)) << normalised;

            // The host reads a text back to the value it shows.
            double parsed = -1.0;
            EXPECT_EQ (effect.GetParameterValueFromString (id.Get(), &parsed, text), AAX_SUCCESS);
            EXPECT_FLOAT_EQ (static_cast<float> (parsed), parameter->getValueForText (text.Get())) << normalised;
        }
    }
}
