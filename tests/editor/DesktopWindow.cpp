// The X headers stay in this file: their macros clash with names elsewhere.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "DesktopWindow.h"

namespace
{
int ignoreXError (::Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

namespace guitest
{
DesktopWindow::DesktopWindow (juce::Component& componentToShow, juce::Point<int> topLeft) : component (componentToShow)
{
    // Xvfb runs no window manager, so the WM_PROTOCOLS atom JUCE sets on a new window does not
    // exist, and Xlib's default handler would end the process on the error. JUCE installs its own
    // handler only in stand-alone applications; a plug-in relies on the host's, as here.
    if (juce::XWindowSystem::getInstance()->isX11Available())
        juce::X11Symbols::getInstance()->xSetErrorHandler (ignoreXError);

    component.setTopLeftPosition (topLeft);
    component.addToDesktop (0);
    component.setVisible (true);
}

DesktopWindow::~DesktopWindow()
{
    component.removeFromDesktop();
}
} // namespace guitest
