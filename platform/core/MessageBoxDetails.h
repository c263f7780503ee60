#pragma once
#include <string>

// One user message waiting for the UI thread: its caption, text and kind.
struct MessageBoxDetails {
    enum EType : int {
        Information = 1,
        Warning = 2,
        Error = 3,
    };

    std::wstring caption;
    std::wstring text;
    int type = Information;
};
