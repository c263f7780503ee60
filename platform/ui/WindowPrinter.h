#pragma once
#include <functional>

class Image;
class Wnd;

// Draws what a window shows, children included, into an image, the way
// the window system paints it. The UI backend that shows the windows
// provides the drawing; without one nothing can be printed. UI thread only.
class WindowPrinter {
public:
    // Fills `image` with the window's client area; false when it cannot.
    using PrintFunction = std::function<bool(const Wnd& window, Image& image)>;

    static void SetPrintFunction(PrintFunction print);
    // False when there is no backend or it could not print the window.
    static bool PrintClient(const Wnd& window, Image& image);
};
