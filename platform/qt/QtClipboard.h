#pragma once

// The window layer's clipboard on Qt's.
class QtClipboard {
public:
    static void Install();
    static void Uninstall();
};
