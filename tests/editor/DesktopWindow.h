#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace guitest
{
// Shows a component in a window of its own on the X display, as a host shows an editor, and
// takes the window down again when it goes.
class DesktopWindow
{
public:
    DesktopWindow (juce::Component& componentToShow, juce::Point<int> topLeft);
    ~DesktopWindow();

private:
    juce::Component& component;

    JUCE_DECLARE_NON_COPYABLE (DesktopWindow)
};
} // namespace guitest
