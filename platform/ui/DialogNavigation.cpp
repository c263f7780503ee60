#include "platform/ui/DialogNavigation.h"

#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/StaticCtrl.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cwctype>

namespace {

// The control's own visibility: the dialog itself may not be shown yet.
bool IsTabStop(const Wnd& window)
{
    const unsigned style = window.GetStyle();
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && window.IsWindowEnabled();
}

// The shown, enabled windows inside `window`, at any depth, in child order.
void CollectShown(const Wnd& window, std::vector<Wnd*>& shown)
{
    for (Wnd* child : window.GetChildren()) {
        if (!(child->GetStyle() & WS_VISIBLE) || !child->IsWindowEnabled())
            continue;
        shown.push_back(child);
        // Panels and the controls that host them bring their own stops.
        CollectShown(*child, shown);
    }
}

bool IsRadio(const Wnd* window)
{
    const auto* button = dynamic_cast<const ButtonCtrl*>(window);
    return button && button->IsRadioButton();
}

// Whether `window` is an ancestor of `inner`.
bool Holds(const Wnd& window, const Wnd* inner)
{
    for (const Wnd* up = inner ? inner->GetParent() : nullptr; up; up = up->GetParent())
        if (up == &window)
            return true;
    return false;
}

} // namespace

Wnd* DialogNavigation::NextTabStop(const Wnd& dialog, const Wnd* from, bool backwards)
{
    std::vector<Wnd*> shown;
    CollectShown(dialog, shown);
    if (backwards)
        std::reverse(shown.begin(), shown.end());
    // Where the keyboard is: `from`, or the innermost stop holding it (the
    // combo box of its edit). A stop holding that one is a stop of its own
    // (a report before the boxes over its cells), backwards too.
    const Wnd* at = from;
    for (const Wnd* up = from; up && up != &dialog; up = up->GetParent())
        if (IsTabStop(*up)) {
            at = up;
            break;
        }
    auto start = shown.end();
    for (const Wnd* up = at; up && up != &dialog && start == shown.end(); up = up->GetParent())
        start = std::find(shown.begin(), shown.end(), up);
    const std::size_t count = shown.size();
    const std::size_t first = start == shown.end() ? 0 : static_cast<std::size_t>(start - shown.begin()) + 1;
    for (std::size_t step = 0; step < count; ++step) {
        Wnd* candidate = shown[(first + step) % count];
        if (IsTabStop(*candidate) && !(candidate == at && Holds(*candidate, from)))
            return candidate;
    }
    return nullptr;
}

wchar_t DialogNavigation::MnemonicOf(const std::wstring& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] != L'&')
            return static_cast<wchar_t>(std::towupper(text[i + 1]));
        ++i;
    }
    return 0;
}

Wnd* DialogNavigation::WithMnemonic(const Wnd& dialog, wchar_t letter)
{
    const auto upper = static_cast<wchar_t>(std::towupper(letter));
    std::vector<Wnd*> shown;
    CollectShown(dialog, shown);
    const auto found = std::find_if(shown.begin(), shown.end(), [&](const Wnd* window) {
        // A text shown as it is (a message) underlines nothing.
        const bool plain = dynamic_cast<const StaticCtrl*>(window) && (window->GetStyle() & SS_NOPREFIX);
        return !plain && MnemonicOf(window->GetWindowText()) == upper;
    });
    return found == shown.end() ? nullptr : *found;
}

std::vector<Wnd*> DialogNavigation::GroupOf(const Wnd& control)
{
    const Wnd* parent = control.GetParent();
    if (!parent)
        return {};
    const std::vector<Wnd*>& children = parent->GetChildren();
    const auto self = std::find(children.begin(), children.end(), &control);
    if (self == children.end())
        return {};
    auto begin = self;
    while (begin != children.begin() && !((*begin)->GetStyle() & WS_GROUP))
        --begin;
    auto end = self + 1;
    while (end != children.end() && !((*end)->GetStyle() & WS_GROUP))
        ++end;
    return {begin, end};
}

std::vector<Wnd*> DialogNavigation::RadioGroupOf(const Wnd& control)
{
    if (!IsRadio(&control))
        return {};
    const std::vector<Wnd*> group = GroupOf(control);
    const auto self = std::find(group.begin(), group.end(), &control);
    auto begin = self;
    while (begin != group.begin() && IsRadio(*(begin - 1)))
        --begin;
    auto end = self + 1;
    while (end != group.end() && IsRadio(*end))
        ++end;
    return {begin, end};
}

Wnd* DialogNavigation::ChildHolding(const Wnd& dialog, Wnd* window)
{
    while (window && window->GetParent() != &dialog)
        window = window->GetParent();
    return window;
}
