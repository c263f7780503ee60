#include "platform/ui/DialogNavigation.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <algorithm>

namespace {

// The control's own visibility: the dialog itself may not be shown yet.
bool IsTabStop(const Wnd& window)
{
    const unsigned style = window.GetStyle();
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && window.IsWindowEnabled();
}

} // namespace

Wnd* DialogNavigation::NextTabStop(const Wnd& dialog, const Wnd* from, bool backwards)
{
    std::vector<Wnd*> children = dialog.GetChildren();
    if (backwards)
        std::reverse(children.begin(), children.end());
    const auto start = std::find(children.begin(), children.end(), from);
    const std::size_t count = children.size();
    const std::size_t first = start == children.end() ? 0 : static_cast<std::size_t>(start - children.begin()) + 1;
    for (std::size_t step = 0; step < count; ++step) {
        Wnd* candidate = children[(first + step) % count];
        if (IsTabStop(*candidate))
            return candidate;
    }
    return nullptr;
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

Wnd* DialogNavigation::ChildHolding(const Wnd& dialog, Wnd* window)
{
    while (window && window->GetParent() != &dialog)
        window = window->GetParent();
    return window;
}
