#pragma once
#include <string>

class NDateTime;
class Wnd;

// Pictures of the main window the user asks for: PNG files named after the
// local date and time, in "Screenshots" in the product's folder of the
// user's Documents. UI thread only.
class FrameScreenshot {
public:
    // "YYYY-MM-DD HH-MM-SS.mmm.png": the time's text with '-' for ':', which
    // file names elsewhere cannot hold.
    static std::wstring FileName(const NDateTime& time);
    // The folder, made when missing; empty when it cannot be made.
    static std::wstring GetFolder();
    // Prints the window's client area into a new file, atomically; the
    // file's path, or empty (logged) when it could not be written.
    static std::wstring Save(const Wnd& window, const NDateTime& time);
};
