#pragma once
#include <string>

// A menu item's caption as shown: "&" marks the access key ("&&" is an
// ampersand), a tab separates the shortcut text.
struct MenuCaption {
    std::wstring text;
    std::wstring shortcut;
    // The upper-case access key, 0 when none.
    wchar_t accessKey = 0;

    static MenuCaption Parse(const std::wstring& caption);
    // The caption that shows `text` as it is (a user's name): each "&"
    // doubled, so that none marks an access key.
    static std::wstring Literal(const std::wstring& text);
};
