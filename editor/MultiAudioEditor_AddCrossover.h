#pragma once

#include "MultiAudioEditor.h"

#include <optional>
#include <utility>

// The strip along the top of a band column that offers a new crossover: while the pointer is
// over its sensitive area a "+" follows it, and a click there asks the editor, through a change
// message, for a crossover where the click was. It offers nothing while there are already five
// crossovers.
class MultiAudioEditor::AddCrossover : public juce::Component, public juce::ChangeBroadcaster
{
public:
    class AddCrossoverLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        AddCrossoverLookAndFeel();

        juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
        // A rounded face fading from black at the top to green (grey when disabled) at the bottom.
        void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    static constexpr int inset = 30;
    static constexpr int plusSize = 30;

    explicit AddCrossover (MultiAudioProcessor* processorToUse);
    ~AddCrossover() override;

    // Only the sensitive area takes the mouse, so the strip's margins never hide what lies
    // beneath it ("In" and "Out" under band 0's strip, the neighbouring column's controls).
    bool hitTest (int x, int y) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // The x of the last click that asked for a crossover, in the column's coordinates (which
    // are the plot's), consumed by the call; nothing when no click is pending or when the click
    // no longer lies inside the strip's sensitive area as it is laid out now (the column moved,
    // or five crossovers exist). The change message is merged and delivered later, so the "+"
    // may have moved, or never have been placed for a click without a preceding move.
    std::optional<int> takeRequestedPosition();

    AddCrossoverLookAndFeel lookAndFeel;
    MultiAudioProcessor* processor;
    juce::TextButton plusButton;
    juce::Rectangle<int> strip;

private:
    bool offersCrossoverAt (juce::Point<int> position) const;
    void followPointer (juce::Point<int> position);

    std::optional<int> requestedPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AddCrossover)
};
