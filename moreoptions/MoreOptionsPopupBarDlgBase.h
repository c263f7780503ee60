#pragma once
#include "moreoptions/IMoreOptionsModule.h"
#include "moreoptions/MoreOptionsControl.h"
#include "moreoptions/TooltipMoreOptionsDlgs.h"
#include "platform/core/StyleBase.h"
#include "platform/kit/ToolTipContext.h"
#include "platform/ui/IToolTipSource.h"
#include "ribbon/BasePopupBarDlg.h"
#include "ribbon/ColorPickerPopupWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ButtonColor;
class RibbonControlPopupEx;
class Separator;
class SaveDisplayStyleToStylePopupDlg;

// The dialog a "Więcej opcji" button drops down: controls that change the
// display parameters of the active window of its module at once, and the
// footer "Przywróć" (the style's values again), "Utwórz styl" (a new named
// style from the current values, which the window then follows; shown in
// extended mode) and "Zamknij". Each control writes its parameter (change,
// apply, redraw); a colour control opens the colour picker, whose hovered
// colour is previewed, picked colour applied, and preview dropped when the
// mouse leaves it without a pick. Every action first checks that the module
// has a window to act on. A popup gives its controls (MoreOptionsLayout) and
// its module; the tooltips are HTML. UI thread only.
class MoreOptionsPopupBarDlgBase : public BasePopupBarDlg,
                                   public ColorPickerPopupWindow::IPickedColorObserver,
                                   public IToolTipSource {
public:
    static constexpr unsigned kRestoreId = 10;
    static constexpr unsigned kCreateStyleId = 1286;
    static constexpr unsigned kCloseId = 1284;
    // The tooltip context's style that renders HTML.
    static constexpr int kHtmlToolTipStyle = 6;

    MoreOptionsPopupBarDlgBase(unsigned templateId, Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                               StyleType styleType, const MoreOptionsLayout& layout,
                               std::unique_ptr<IMoreOptionsModule> module);
    ~MoreOptionsPopupBarDlgBase() override;

    // Process-wide: whether "Utwórz styl" is offered ("--extended"), and
    // how the styles are saved after one is added.
    static void SetExtendedMode(bool extended) { s_extended = extended; }
    static bool IsExtendedMode() { return s_extended; }
    static void SetStylesSaver(std::function<void()> saver) { s_saveStyles = std::move(saver); }

    // A copy of `style` named `name`, without changed marks, added to the
    // styles and saved; answers its id.
    static int AddStyleCopy(const std::wstring& name, const std::shared_ptr<StyleBase>& style);

    // Makes the named style from the current values and has the window follow it.
    virtual void CreateStyleFromParams(const std::wstring& name);
    // Every control from the module.
    virtual void RefreshFromModel();
    virtual void RegisterTooltips();
    // Drops the window's changes.
    virtual void RestoreParams();
    // Why no style can be made now; empty when one can.
    virtual std::wstring WhyNoStyle() const;

    // The drop-down the popup hangs in; "Zamknij" and a new style close it.
    void SetPopupControl(RibbonControlPopupEx* control) { m_popupControl = control; }
    SaveDisplayStyleToStylePopupDlg& GetSaveStylePopup() { return *m_saveStylePopup; }
    ColorPickerPopupWindow& GetColorPicker() { return *m_colorPicker; }
    bool IsSaveStylePopupOpen() const;
    const ToolTipContext& GetToolTipContext() const { return m_toolTipContext; }
    // The colour control whose colour the picker shows; null for none.
    const MoreOptionsControl* GetCurrentColour() const { return m_currentColour; }

    void OnColorPicked() override;
    void OnColorHover(COLORREF color) override;
    void OnHoverEnded() override;

    // The first visible child (disabled ones too) in z-order under a client
    // point: its control id, or -1 with none.
    int OnToolHitTest(CPoint point) const;
    std::wstring GetToolTipText(CPoint point, CRect& area) const override;

protected:
    const MoreOptionsLayout& Layout() const { return m_layout; }
    IMoreOptionsModule& Module() const { return *m_module; }
    // A colour control was clicked.
    virtual void OnColourClicked(const MoreOptionsControl& control);

    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

    // Change, apply when the control says so, redraw.
    void Write(const MoreOptionsControl& control, int value);
    // The swatches take their parameters' values.
    void RefreshSwatches();
    void CloseDropDown();
    ButtonColor* Swatch(unsigned id) const;
    // A heading or line of the layout's separators; null for another id.
    Separator* SeparatorControl(unsigned id) const;
    Wnd* Control(unsigned id) const;
    void SetCurrentColour(const MoreOptionsControl* control) { m_currentColour = control; }
    void ShowColorPicker(COLORREF current, const Wnd& below);
    static int PreviewValue(COLORREF color);

private:
    void MakeControls();
    void OnControl(const MoreOptionsControl& control, unsigned code);
    void RefreshRadios();
    const MoreOptionsControl* Find(unsigned id) const;

    inline static bool s_extended = false;
    inline static std::function<void()> s_saveStyles;

    const MoreOptionsLayout& m_layout;
    std::unique_ptr<IMoreOptionsModule> m_module;
    std::shared_ptr<SaveDisplayStyleToStylePopupDlg> m_saveStylePopup;
    std::unique_ptr<ColorPickerPopupWindow> m_colorPicker;
    ToolTipContext m_toolTipContext;
    TooltipMoreOptionsDlgs m_tooltips;
    std::map<unsigned, std::unique_ptr<Wnd>> m_controls;
    RibbonControlPopupEx* m_popupControl = nullptr;
    const MoreOptionsControl* m_currentColour = nullptr;
};
