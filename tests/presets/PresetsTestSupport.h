#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder()
    {
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    juce::File getChildFile (const juce::String& name) const { return folder.getChildFile (name); }
    const juce::File& getFolder() const { return folder; }

private:
    const juce::File folder = juce::File::createTempFile ("presets-test");
};

// The factory presets' names in list order, exactly as they are shown.
inline const juce::StringArray& factoryPresetNames()
{
    static const juce::StringArray names{
        "Load preset...",       "Bass - Clarity",      "Bass - Fuzz",        "Bass - Growl",       "Dums - Lift",
        "Drums - Presence",     "Drums - Punch",       "Drums - Sizzle",     "Guitar - Crush",     "Guitar - Metal",
        "Guitar - Presence",    "Guitar - Slide",      "Guitar - Warm",      "Guitar - Overdrive", "Vocal - Lift",
        "Vocal - Presence",     "Vocal -Overdrive",    "Vocal - Sizzle",     "Vocal - Subtle",     "Mastering - Garage",
        "Mastering - Emphasis", "Mastering - Shimmer", "Mastering - Velvet",
    };
    return names;
}

// Records the order in which parameter changes reach the processor's listeners, and
// the value each parameter held when its change was announced.
class ChangeRecorder : public juce::AudioProcessorListener
{
public:
    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int index, float) override
    {
        indices.push_back (index);
        heldValues.push_back (processor->getParameters()[index]->getValue());
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // One change per parameter but "preset", "input_plot" and "output_plot", in host
    // order, each already holding its final value when it was announced.
    void expectEachTakingPartParameterInLayoutOrder (const juce::AudioProcessor& processor) const
    {
        std::vector<int> expected;
        for (int i = 0; i < 73; ++i)
            if (i != 2 && i != 3 && i != 6)
                expected.push_back (i);
        EXPECT_EQ (indices, expected);
        for (size_t i = 0; i < indices.size(); ++i)
            EXPECT_EQ (heldValues[i], processor.getParameters()[indices[i]]->getValue()) << i;
    }

private:
    std::vector<int> indices;
    std::vector<float> heldValues;
};
