#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <vector>

// What a VST3 module's factory hands out, read straight from its GetPluginFactory entry point
// (JUCE's hosting does not expose the class identifiers).
struct Vst3Factory
{
    struct ClassInfo
    {
        std::array<juce::uint8, 16> classId{};
        int cardinality = 0;
        juce::String category;
        juce::String name;
        // From the factory's second interface; empty when the module does not offer it.
        juce::String subCategories;
        juce::String vendor;
        juce::String version;
        juce::String sdkVersion;
        juce::uint32 classFlags = 0;
    };

    juce::String vendor;
    juce::String url;
    juce::String email;
    int flags = 0;
    std::vector<ClassInfo> classes;

    // Loads the module inside the bundle and reads its factory; nothing on failure, with the reason.
    static std::optional<Vst3Factory> read (const juce::File& bundle, juce::String& error);

    static juce::String toHex (const std::array<juce::uint8, 16>& classId);
};
