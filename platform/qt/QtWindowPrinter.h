#pragma once
class Image;
class Wnd;

// WindowPrinter's drawing for windows that Qt shows.
class QtWindowPrinter {
public:
    // False when the window is not shown by Qt.
    static bool PrintClient(const Wnd& window, Image& image);
};
