/*
 * Turns plain text into a menu caption and a caption back into its parts; text without a tab that
 * goes through Literal and then Parse comes back unchanged, with no access key.
 */
#include "platform/kit/MenuCaption.h"

#include "platform/util/TextHelper.h"

std::wstring MenuCaption::Literal(const std::wstring& text)
{
    std::wstring caption;
    caption.reserve(text.size());
    for (const wchar_t c : text) {
        caption += c;
        if (c == L'&')
            caption += L'&';
    }
    return caption;
}

MenuCaption MenuCaption::Parse(const std::wstring& caption)
{
    MenuCaption parsed;
    const std::size_t tab = caption.find(L'\t');
    // With no tab, `tab` is npos and the label is the whole caption.
    const std::wstring label = caption.substr(0, tab);
    if (tab != std::wstring::npos)
        parsed.shortcut = caption.substr(tab + 1);
    for (std::size_t i = 0; i < label.size(); ++i) {
        // A "&" at the very end has no letter to mark and stays as text.
        if (label[i] != L'&' || i + 1 == label.size()) {
            parsed.text += label[i];
            continue;
        }
        ++i;
        // The first mark wins: "&Save &As" gives the key S and the text "Save As".
        if (label[i] != L'&' && parsed.accessKey == 0)
            parsed.accessKey = TextHelper::ToUpper(std::wstring(1, label[i])).front();
        parsed.text += label[i];
    }
    return parsed;
}
