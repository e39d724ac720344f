#pragma once

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <sys/resource.h>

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

// While it lives, no file this process writes may grow past the given size, root's included: a
// presets file can still be read, and locked, but no longer written whole. A write that reaches
// the limit is cut short there, and the next one fails, instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t bytes = 4096)
    {
        if (getrlimit (RLIMIT_FSIZE, &previous) != 0)
            return;
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, previous.rlim_max};
        set = setrlimit (RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (set)
            setrlimit (RLIMIT_FSIZE, &previous);
        if (previousHandler != SIG_ERR)
            std::signal (SIGXFSZ, previousHandler);
    }
    FileSizeLimit (const FileSizeLimit&) = delete;
    FileSizeLimit& operator= (const FileSizeLimit&) = delete;

    bool isSet() const { return set; }

private:
    rlimit previous{};
    void (*previousHandler) (int) = SIG_ERR;
    bool set = false;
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

    // Each parameter but "preset", "input_plot" and "output_plot" announced in host order,
    // already holding its final value when announced. Only each parameter's last
    // announcement counts: a change of "numCrossovers" writes every band and crossover
    // record back into its parameter, which announces those parameters early once more.
    void expectEachTakingPartParameterInLayoutOrder (const juce::AudioProcessor& processor) const
    {
        std::vector<int> expected;
        for (int i = 0; i < 73; ++i)
            if (i != 2 && i != 3 && i != 6)
                expected.push_back (i);

        std::vector<int> lastIndices;
        std::vector<float> lastHeldValues;
        for (size_t i = 0; i < indices.size(); ++i)
        {
            const bool announcedAgain = std::find (indices.begin() + static_cast<std::ptrdiff_t> (i) + 1, indices.end(),
                                                   indices[i]) != indices.end();
            if (!announcedAgain)
            {
                lastIndices.push_back (indices[i]);
                lastHeldValues.push_back (heldValues[i]);
            }
        }

        EXPECT_EQ (lastIndices, expected);
        for (size_t i = 0; i < lastIndices.size(); ++i)
            EXPECT_EQ (lastHeldValues[i], processor.getParameters()[lastIndices[i]]->getValue()) << lastIndices[i];
    }

private:
    std::vector<int> indices;
    std::vector<float> heldValues;
};
