#pragma once
#include <functional>
#include <string>

// The system clipboard's text. The window backend installs the access to
// the real clipboard; without one the text stays inside the process.
// UI thread only.
class Clipboard {
public:
    static void SetText(const std::wstring& text);
    static std::wstring GetText();

    using Setter = std::function<void(const std::wstring&)>;
    using Getter = std::function<std::wstring()>;
    // Empty functions go back to the process's own clipboard.
    static void SetBackend(Setter setter, Getter getter);
};
