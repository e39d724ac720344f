#include "EditorWindow.h"

// X11 comes after JUCE: its macros (None, Bool, Status, ...) would clash with JUCE's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace juce
{
// JUCE's Linux message pump, as the plug-in wrappers use it; modal loops are compiled out.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
// A connection of our own to the display the windows are on, closed on leaving the scope.
struct DisplayConnection
{
    DisplayConnection() : display (XOpenDisplay (nullptr)) {}
    ~DisplayConnection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }
    DisplayConnection (const DisplayConnection&) = delete;
    DisplayConnection& operator= (const DisplayConnection&) = delete;

    Display* display;
};

// Without a window manager (as under Xvfb) atoms such as WM_STATE do not exist, and JUCE's
// queries of them fail harmlessly; the default handler would end the process on the first one.
// Each copy of JUCE in the process (ours and the plug-in's) sets and resets the one global
// handler, so ours is set again whenever a window is about to be made.
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

EditorWindow::EditorWindow (juce::AudioPluginInstance& plugin, float scale)
{
    if (!plugin.hasEditor() || DisplayConnection().display == nullptr)
        return;

    XSetErrorHandler (ignoreXError);
    editor.reset (plugin.createEditorIfNeeded());
    if (editor == nullptr)
        return;

    if (scale != 1.0f)
        editor->setScaleFactor (scale);
    XSetErrorHandler (ignoreXError);
    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessages (300);
}

EditorWindow::~EditorWindow()
{
    editor.reset();
    pumpMessages (50);
}

juce::Rectangle<int> EditorWindow::getScreenBounds() const
{
    return editor != nullptr ? editor->getScreenBounds() : juce::Rectangle<int>();
}

void EditorWindow::pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (milliseconds);
    while (juce::Time::getMillisecondCounter() < end)
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

bool EditorWindow::click (juce::Point<int> position)
{
    DisplayConnection connection;
    if (editor == nullptr || connection.display == nullptr)
        return false;

    const auto onScreen = editor->localPointToGlobal (position);
    XTestFakeMotionEvent (connection.display, -1, onScreen.x, onScreen.y, CurrentTime);
    XFlush (connection.display);
    pumpMessages (50);
    XTestFakeButtonEvent (connection.display, 1, True, CurrentTime);
    XFlush (connection.display);
    pumpMessages (50);
    XTestFakeButtonEvent (connection.display, 1, False, CurrentTime);
    XFlush (connection.display);
    pumpMessages (100);
    return true;
}

juce::Image EditorWindow::capture() const
{
    DisplayConnection connection;
    const auto area = getScreenBounds();
    if (connection.display == nullptr || area.isEmpty())
        return {};

    XSync (connection.display, False);
    auto* pixels = XGetImage (connection.display, DefaultRootWindow (connection.display), area.getX(), area.getY(),
                              static_cast<unsigned int> (area.getWidth()), static_cast<unsigned int> (area.getHeight()),
                              AllPlanes, ZPixmap);
    if (pixels == nullptr)
        return {};

    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), false);
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto pixel = XGetPixel (pixels, x, y);
            image.setPixelAt (x, y,
                              juce::Colour (static_cast<juce::uint8> ((pixel & pixels->red_mask) >> 16),
                                            static_cast<juce::uint8> ((pixel & pixels->green_mask) >> 8),
                                            static_cast<juce::uint8> (pixel & pixels->blue_mask)));
        }
    XDestroyImage (pixels);
    return image;
}

bool EditorWindow::savePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return image.isValid() && stream.openedOk() && png.writeImageToStream (image, stream);
}
