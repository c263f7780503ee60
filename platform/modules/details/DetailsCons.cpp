#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/StyleDetails.h"

#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/grids/GridAssets.h"

DetailsCons::DetailsCons()
    : GridConsumer(kModuleName, kFileExtension, L"Pliki okien szczegółów", L"Details", L".v5d")
{
}

const GridStyleLayout& DetailsCons::StyleLayout() const
{
    return StyleDetails::StyleLayout();
}

GridLook DetailsCons::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 244, 250), RGB(0, 140, 0),
                                   RGB(210, 0, 0), RGB(200, 240, 200), RGB(250, 210, 210));
    look.SetGrid(StyleDetails::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

std::unique_ptr<GridWnd> DetailsCons::MakeWindow()
{
    return std::make_unique<DetailsWnd>(*this, Asset());
}

std::wstring DetailsCons::NameStem(const GridWnd& window) const
{
    return std::wstring(L"Szczegóły ") + static_cast<const DetailsWnd&>(window).GetAsset().GetShortName();
}

DetailsWnd* DetailsCons::ShowDetailsDlg(Wnd* parentView, const wchar_t* name, int)
{
    const std::optional<Asset> asset = GridAssets::CurrentOrFirst();
    if (!parentView || !asset)
        return nullptr;
    return static_cast<DetailsWnd*>(
        OpenWindow(*parentView, std::make_unique<DetailsWnd>(*this, *asset), name ? name : L""));
}

void DetailsCons::MoveActiveDetailsRow(int step)
{
    if (auto* window = static_cast<DetailsWnd*>(GetActiveWindow()))
        window->MoveSelectedRow(step);
}

DetailsCons* GetDetailsConsumer()
{
    static DetailsCons consumer;
    return &consumer;
}

std::shared_ptr<StyleBase> DetailsCons::MakeDefaultStyle() const
{
    return std::make_shared<StyleDetails>();
}
