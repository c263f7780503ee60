#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/StyleOffers.h"

#include "platform/modules/grids/GridAssets.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/ui/DrawnFontFamily.h"

OffersConsumer::OffersConsumer()
    : GridConsumer(kModuleName, kFileExtension, L"Pliki okien ofert", L"Offers", L".v5o")
{
}

const GridStyleLayout& OffersConsumer::StyleLayout() const
{
    return StyleOffers::StyleLayout();
}

GridLook OffersConsumer::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(242, 242, 242), RGB(0, 110, 0),
                                   RGB(190, 0, 0), RGB(226, 245, 226), RGB(250, 228, 228));
    look.SetField(OffersWnd::kPricePart, TextFieldLook{Font{DrawnFontFamily::Of(L"Tahoma"), -12, Font::Bold}, RGB(0, 0, 0), RGB(255, 250, 230),
                                            RGB(0, 110, 0), RGB(200, 240, 200), RGB(190, 0, 0), RGB(250, 210, 210)});
    look.SetGrid(StyleOffers::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

std::unique_ptr<GridWnd> OffersConsumer::MakeWindow()
{
    return std::make_unique<OffersWnd>(*this, Asset());
}

std::wstring OffersConsumer::NameStem(const GridWnd& window) const
{
    return std::wstring(L"Oferty ") + static_cast<const OffersWnd&>(window).GetAsset().GetShortName();
}

OffersWnd* OffersConsumer::ShowNewOffersDlg(Wnd* parentView, const wchar_t* name, int)
{
    const std::optional<Asset> asset = GridAssets::CurrentOrFirst();
    if (!parentView || !asset)
        return nullptr;
    return static_cast<OffersWnd*>(
        OpenWindow(*parentView, std::make_unique<OffersWnd>(*this, *asset), name ? name : L""));
}

void OffersConsumer::ToggleActiveOffersView()
{
    if (auto* window = static_cast<OffersWnd*>(GetActiveWindow()))
        window->ToggleLayout();
}

OffersConsumer* GetOffersConsumer()
{
    static OffersConsumer consumer;
    return &consumer;
}

std::shared_ptr<StyleBase> OffersConsumer::MakeDefaultStyle() const
{
    return std::make_shared<StyleOffers>();
}
