#pragma once
#include "platform/core/Asset.h"
#include "platform/modules/grids/GridAssets.h"
#include "platform/modules/grids/GridConsumer.h"

#include <memory>
#include <optional>

// The consumer `Self` of one grid window kind: its windows are `Window`s
// made on it, its default look is `Self::Look()` and its styles are
// `Style`s. UI thread only.
template <class Self, class Window, class Style>
class GridKindConsumer : public GridConsumer {
public:
    using GridConsumer::GridConsumer;

    GridLook DefaultLook() const override { return Self::Look(); }
    const GridStyleLayout& StyleLayout() const override { return Style::StyleLayout(); }
    // The window of the module activated last that is still open, or null.
    Window* GetActiveWindow() const { return static_cast<Window*>(GridConsumer::GetActiveWindow()); }

protected:
    // A new window of the current instrument in the view, for a kind of one
    // instrument; the name is made when empty. Null when there is no
    // instrument.
    Window* OpenOnCurrentInstrument(Wnd* parentView, const wchar_t* name)
    {
        const std::optional<Asset> asset = GridAssets::CurrentOrFirst();
        if (!parentView || !asset)
            return nullptr;
        return static_cast<Window*>(
            OpenWindow(*parentView, std::make_unique<Window>(Consumer(), *asset), name ? name : L""));
    }

    std::shared_ptr<StyleBase> MakeDefaultStyle() const override { return std::make_shared<Style>(); }
    // An empty window, which a window file is read into.
    std::unique_ptr<GridWnd> MakeWindow() override { return std::make_unique<Window>(Consumer()); }

private:
    Self& Consumer() { return static_cast<Self&>(*this); }
};
