#pragma once
#include "platform/controls/Separator.h"
#include "platform/kit/PopupWindowManager.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/EditCtrl.h"
#include "ribbon/OkCancelPopupDlg.h"
#include "ribbon/TransparentStaticCtrl.h"

#include <functional>
#include <optional>
#include <string>

class IOrdersSheetWindow;

// The ribbon popup "Zakres wartości realnych": which orders of the last
// sheet window count as real supply and demand, the static price limits
// ("widełki statyczne") or a distance from the price in per cent
// ("odległość od kursu"). OK checks the per cent (0 to 100, as typed or as
// shown, "25.00") and, only when it is one, closes the popup and hands the
// band to the window's pane manager; a wrong value keeps the popup open
// and says why.
class OrdersSheetSummarySettingsDlg : public OkCancelPopupDlg, public IEventObserver {
public:
    static constexpr unsigned kTemplateId = 461;
    static constexpr unsigned kLabelId = 1034;
    static constexpr unsigned kStaticLimitsId = 1029;
    static constexpr unsigned kAroundPriceId = 1030;
    static constexpr unsigned kEditId = 1031;
    static constexpr unsigned kOkId = 1032;
    static constexpr unsigned kCancelId = 1033;
    static constexpr unsigned kSeparatorId = 1040;
    static constexpr wchar_t kCaption[] = L"Zakres wartości realnych";
    static constexpr wchar_t kBadValue[] = L"Podaj liczbę od 0 do 100";

    // The sheet window the popup works on: the last one the module made.
    using SheetLookup = std::function<IOrdersSheetWindow*()>;

    OrdersSheetSummarySettingsDlg(RibbonControlPopupEx* popupControl, SheetLookup lookup);

    // Fills the popup from the last sheet window's band; the chosen kind
    // takes the keys.
    void LoadFromSheet();
    // Shows the window's band per cent; kind 1 disables the edit. With
    // `setChecks` the radio buttons follow the kind.
    void ShowBorder(int kind, bool setChecks);
    // The per cent of a band as the edit holds it, as a fraction; none for a
    // text that is no number from 0 to 100.
    static std::optional<float> ParseBandPercent(const std::wstring& text);

    void OnOkClicked() override;

    ButtonCtrl& GetStaticLimits() { return m_staticLimits; }
    ButtonCtrl& GetAroundPrice() { return m_aroundPrice; }
    EditCtrl& GetEdit() { return m_edit; }
    StaticCtrl& GetLabel() { return m_label; }

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    void ApplyBand(int kind, float fraction);

    SheetLookup m_lookup;
    TransparentStaticCtrl m_label;
    ButtonCtrl m_staticLimits;
    ButtonCtrl m_aroundPrice;
    EditCtrl m_edit;
    Separator m_separator;
};
