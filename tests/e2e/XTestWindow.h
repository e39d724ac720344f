#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A top-level X window standing in for an AAX host's editor window: it can be resized, asked for its child
// windows and captured. The X headers stay in its source, away from JUCE's names.
class XTestWindow
{
public:
    // Opens its own connection to $DISPLAY and, as a host does, keeps X errors from ending the process; the
    // window is made hidden. Valid() is false when there is no display.
    XTestWindow (int width, int height);
    ~XTestWindow();

    XTestWindow (const XTestWindow&) = delete;
    XTestWindow& operator= (const XTestWindow&) = delete;

    bool Valid() const;
    // Maps the window: a host shows its window once the editor is inside it.
    void Show();
    // The window as a native view pointer, the way a host hands it to a plug-in.
    void* NativeView() const;
    void Resize (int width, int height);
    int Width() const { return width; }
    int Height() const { return height; }
    // The windows other clients have placed inside this one.
    int ChildWindows() const;
    // The window's pixels with what is inside it, as 0xAARRGGBB, row by row; empty when it cannot be read.
    std::vector<uint32_t> Capture() const;
    void Sync() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
    int width;
    int height;
};
