/*
 * Wraps one Xlib connection and one plain top-level window so that X headers stay out of the
 * header. The constructor installs an error handler that ignores every X error, opens the default
 * display and creates the window unmapped. The other methods all use the connection the
 * constructor made. Only Valid and the destructor check whether that connection opened. Show,
 * Resize, Sync and Capture call XSync, so the server has handled earlier requests on this
 * connection before they return or read.
 */
#include "XTestWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// Like a real host, the test keeps X errors from ending the process: a plug-in asking after a property that
// a bare X server (no window manager) lacks gets an error reply, which Xlib's default handler would make fatal.
int IgnoreXError (Display*, XErrorEvent*)
{
    // Returning 0 lets Xlib drop the error and carry on.
    return 0;
}
} // namespace

// Keeps the Xlib types in this source file so the header can stay free of them.
struct XTestWindow::Connection
{
    Display* display = nullptr;
    Window window = 0;
};

XTestWindow::XTestWindow (int widthToUse, int heightToUse)
    : connection (std::make_unique<Connection>()), width (widthToUse), height (heightToUse)
{
    // The handler is set before the display opens. It applies to the whole process, so it also
    // covers X connections the plug-in opens.
    XSetErrorHandler (IgnoreXError);
    connection->display = XOpenDisplay (nullptr);

    // With no display the window stays 0, and the destructor then skips all cleanup.
    if (connection->display == nullptr)
        return;

    const int screen = DefaultScreen (connection->display);
    // Placed at 0,0 on the default screen's root with no border and a white background. It stays
    // unmapped until Show.
    connection->window =
        XCreateSimpleWindow (connection->display, RootWindow (connection->display, screen), 0, 0,
                             static_cast<unsigned> (width), static_cast<unsigned> (height), 0,
                             BlackPixel (connection->display, screen), WhitePixel (connection->display, screen));
    // Waiting for the server means the window exists before its ID is handed to another client.
    XSync (connection->display, False);
}

XTestWindow::~XTestWindow()
{
    if (connection->display == nullptr)
        return;

    XDestroyWindow (connection->display, connection->window);
    XCloseDisplay (connection->display);
}

bool XTestWindow::Valid() const
{
    return connection->display != nullptr;
}

void XTestWindow::Show()
{
    XMapWindow (connection->display, connection->window);
    XSync (connection->display, False);
}

void* XTestWindow::NativeView() const
{
    // A Window is an integer XID, so it is carried inside the pointer's bits, not pointed to.
    return reinterpret_cast<void*> (connection->window);
}

void XTestWindow::Resize (int newWidth, int newHeight)
{
    // The stored size changes first because Capture reads exactly width by height pixels.
    width = newWidth;
    height = newHeight;
    XResizeWindow (connection->display, connection->window, static_cast<unsigned> (width),
                   static_cast<unsigned> (height));
    XSync (connection->display, False);
}

int XTestWindow::ChildWindows() const
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;

    // XQueryTree returns 0 on failure; -1 keeps that apart from a window with no children.
    if (XQueryTree (connection->display, connection->window, &root, &parent, &children, &count) == 0)
        return -1;

    // Only the count is kept; Xlib allocates the child array, so it is freed here.
    if (children != nullptr)
        XFree (children);

    return static_cast<int> (count);
}

std::vector<uint32_t> XTestWindow::Capture() const
{
    XSync (connection->display, False);
    // The image is read in ZPixmap form at the stored size, starting from the window's origin.
    XImage* image = XGetImage (connection->display, connection->window, 0, 0, static_cast<unsigned> (width),
                               static_cast<unsigned> (height), AllPlanes, ZPixmap);

    if (image == nullptr)
        return {};

    std::vector<uint32_t> pixels;
    pixels.reserve (static_cast<size_t> (width) * static_cast<size_t> (height));

    // Row by row, the low 24 bits of each pixel value are kept and alpha is forced to 0xFF. With
    // pixel values laid out as 0xRRGGBB, this gives 0xAARRGGBB.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back (0xFF000000u | static_cast<uint32_t> (XGetPixel (image, x, y) & 0xFFFFFFu));

    // The image is freed before returning, after every pixel has been copied.
    XDestroyImage (image);
    return pixels;
}

void XTestWindow::Sync() const
{
    XSync (connection->display, False);
}
