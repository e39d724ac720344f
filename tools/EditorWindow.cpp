#include "EditorWindow.h"

// X11 comes after JUCE: its macros (None, Bool, Status, ...) would clash with JUCE's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstring>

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

enum class WindowAt
{
    nothing,
    ourOwn,
    pluginWindow,
    otherWindow,
};

// What the X server shows at a point of the screen: the deepest mapped window there, found from
// the root down. JUCE's VST3 hosting embeds the plug-in's window in a window of its own inside
// ours, so the plug-in's lies two levels below ours.
WindowAt windowAt (Display* display, Window ours, juce::Point<int> onScreen)
{
    const auto root = DefaultRootWindow (display);
    auto current = root;
    int levelsBelowOurs = -1;
    for (;;)
    {
        int x = 0, y = 0;
        Window child = 0;
        if (XTranslateCoordinates (display, root, current, onScreen.x, onScreen.y, &x, &y, &child) == 0 || child == 0)
            break;
        current = child;
        if (current == ours)
            levelsBelowOurs = 0;
        else if (levelsBelowOurs >= 0)
            ++levelsBelowOurs;
    }
    if (current == root)
        return WindowAt::nothing;
    if (levelsBelowOurs < 0)
        return WindowAt::otherWindow;
    return levelsBelowOurs >= 2 ? WindowAt::pluginWindow : WindowAt::ourOwn;
}

// What the X server shows at a point of an editor's window (in the editor's coordinates).
WindowAt windowShownAt (const juce::Component* editor, juce::Point<int> position)
{
    DisplayConnection connection;
    auto* peer = editor != nullptr ? editor->getPeer() : nullptr;
    if (connection.display == nullptr || peer == nullptr)
        return WindowAt::nothing;
    return windowAt (connection.display, reinterpret_cast<Window> (peer->getNativeHandle()),
                     editor->localPointToGlobal (position));
}

// Whether a window is the ancestor or lies inside it, following the window's parents up to the root.
bool isWithin (Display* display, Window window, Window ancestor)
{
    const auto root = DefaultRootWindow (display);
    while (window != 0 && window != root)
    {
        if (window == ancestor)
            return true;
        Window rootOfTree = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, window, &rootOfTree, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree (children);
        window = parent;
    }
    return false;
}

struct PointerState
{
    juce::Point<int> position;
    unsigned int buttonsAndModifiers = 0;
};

PointerState queryPointer (Display* display)
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer (display, DefaultRootWindow (display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return {{rootX, rootY}, mask};
}

bool isKeyDown (Display* display, KeyCode key)
{
    char keys[32] = {};
    XQueryKeymap (display, keys);
    return (keys[key / 8] & (1 << (key % 8))) != 0;
}

// Sends input through the X server, then waits until the server shows it applied and the message
// loop has dispatched what that made ready: the server hands the plug-in its events while it
// applies the input, and the plug-in reads them from a socket that the loop watches.
juce::Result sendInput (const juce::String& what, const std::function<void (Display*)>& send,
                        const std::function<bool (Display*)>& applied)
{
    DisplayConnection connection;
    if (connection.display == nullptr)
        return juce::Result::fail ("no X display for " + what);

    send (connection.display);
    XSync (connection.display, False);
    if (!MessageLoop::runUntil ([&] { return applied (connection.display); }))
        return juce::Result::fail ("the X server did not apply " + what + " within " +
                                   juce::String (MessageLoop::patienceMilliseconds) + " ms");
    if (!MessageLoop::runUntilIdle())
        return juce::Result::fail ("the message loop did not come to rest after " + what);
    return juce::Result::ok();
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (!a.isValid() || !b.isValid() || a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp (first.getLinePointer (y), second.getLinePointer (y),
                         static_cast<size_t> (a.getWidth() * first.pixelStride)) != 0)
            return false;
    return true;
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
    // The plug-in makes its window once ours is mapped and is sized through the embedding window
    // afterwards: it has arrived when it covers the editor from corner to corner.
    const auto area = editor->getLocalBounds();
    shown = MessageLoop::runUntil (
        [this, area] {
            return showsEditorAt (area.getTopLeft()) && showsEditorAt (area.getBottomRight() - juce::Point<int> (1, 1));
        });
    MessageLoop::runUntilIdle();
}

EditorWindow::~EditorWindow()
{
    editor.reset();
    MessageLoop::runUntilIdle();
}

juce::Rectangle<int> EditorWindow::getScreenBounds() const
{
    return editor != nullptr ? editor->getScreenBounds() : juce::Rectangle<int>();
}

void EditorWindow::pumpMessages (int milliseconds)
{
    MessageLoop::runFor (milliseconds);
}

juce::Result EditorWindow::click (juce::Point<int> position)
{
    if (!isOpen())
        return juce::Result::fail ("no editor on the screen");
    if (!MessageLoop::runUntil ([this, position] { return showsEditorAt (position); }))
        return juce::Result::fail ("the plug-in's window does not lie at " + position.toString());

    auto result = moveTo (position);
    if (result.wasOk())
        result = pressButton();
    if (result.wasOk())
        result = releaseButton();
    return result;
}

juce::Result EditorWindow::moveTo (juce::Point<int> position)
{
    if (editor == nullptr)
        return juce::Result::fail ("no editor");
    const auto onScreen = editor->localPointToGlobal (position);
    return sendInput (
        "the move to " + position.toString(),
        [onScreen] (Display* display) { XTestFakeMotionEvent (display, -1, onScreen.x, onScreen.y, CurrentTime); },
        [onScreen] (Display* display) { return queryPointer (display).position == onScreen; });
}

juce::Result EditorWindow::pressButton()
{
    return sendInput (
        "the press of the left button", [] (Display* display) { XTestFakeButtonEvent (display, 1, True, CurrentTime); },
        [] (Display* display) { return (queryPointer (display).buttonsAndModifiers & Button1Mask) != 0; });
}

juce::Result EditorWindow::releaseButton()
{
    return sendInput (
        "the release of the left button",
        [] (Display* display) { XTestFakeButtonEvent (display, 1, False, CurrentTime); },
        [] (Display* display) { return (queryPointer (display).buttonsAndModifiers & Button1Mask) == 0; });
}

juce::Result EditorWindow::typeKey (const juce::String& keyName)
{
    DisplayConnection connection;
    const auto symbol = XStringToKeysym (keyName.toRawUTF8());
    const auto key = connection.display != nullptr && symbol != NoSymbol ? XKeysymToKeycode (connection.display, symbol)
                                                                         : KeyCode{0};
    if (key == 0)
        return juce::Result::fail ("no key named " + keyName);

    const auto pressed = sendInput (
        "the press of " + keyName, [key] (Display* display) { XTestFakeKeyEvent (display, key, True, CurrentTime); },
        [key] (Display* display) { return isKeyDown (display, key); });
    if (pressed.failed())
        return pressed;
    return sendInput (
        "the release of " + keyName, [key] (Display* display) { XTestFakeKeyEvent (display, key, False, CurrentTime); },
        [key] (Display* display) { return !isKeyDown (display, key); });
}

bool EditorWindow::showsEditorAt (juce::Point<int> position) const
{
    return windowShownAt (editor.get(), position) == WindowAt::pluginWindow;
}

bool EditorWindow::showsOtherWindowAt (juce::Point<int> position) const
{
    return windowShownAt (editor.get(), position) == WindowAt::otherWindow;
}

bool EditorWindow::otherWindowHasFocus() const
{
    DisplayConnection connection;
    auto* peer = editor != nullptr ? editor->getPeer() : nullptr;
    if (connection.display == nullptr || peer == nullptr)
        return false;

    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus (connection.display, &focus, &revertTo);
    XWindowAttributes attributes;
    return focus != None && focus != PointerRoot &&
           XGetWindowAttributes (connection.display, focus, &attributes) != 0 && attributes.map_state == IsViewable &&
           !isWithin (connection.display, focus, reinterpret_cast<Window> (peer->getNativeHandle()));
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

bool EditorWindow::captureWhen (const std::function<bool (const juce::Image&)>& shows, juce::Image& image,
                                int stillMilliseconds) const
{
    juce::Image previous;
    return MessageLoop::until (
        [&]
        {
            image = capture();
            const auto still = samePixels (image, previous);
            previous = image;
            return still && shows (image);
        },
        [stillMilliseconds] { MessageLoop::runFor (stillMilliseconds); });
}

bool EditorWindow::isDrawn (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) != image.getPixelAt (0, 0))
                return true;
    return false;
}

bool EditorWindow::savePng (const juce::Image& image, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return image.isValid() && stream.openedOk() && png.writeImageToStream (image, stream);
}
