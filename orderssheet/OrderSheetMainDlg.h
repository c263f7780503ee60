#pragma once
#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersSheetPaneManager.h"
#include "platform/core/Asset.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/QuickAddMessages.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/ODropTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>

class OSContextMenu;
class OrdersSheetAssetInstance;
class OrdersSheetManager;
class Settings;
class StyleBase;
class TableDataSetOrdersSheet;
class V5Settings;

// The orders sheet window: the order book of one instrument (or nothing
// yet) in a panel, in panes its pane manager owns. It receives no data
// itself: the instrument's instance tells it of new data with
// kNewDataMessage, and a 350 ms timer repaints what changed. It also
// carries the display options the sheet's ribbon tabs read and change.
// UI thread only.
class OrderSheetMainDlg : public Wnd,
                          public ModuleWndBase,
                          public DragAndDropDataProcess,
                          public IOrdersSheetWindow,
                          public IOrdersSheetCommandWindow {
public:
    static constexpr unsigned kRedrawTimer = 1000015;
    static constexpr unsigned kRedrawPeriodMs = 350;
    // The quick-add window's answer: it chose an instrument for this sheet.
    static constexpr unsigned kQuickAddMessage = kQuickAddChosenMessage;
    static constexpr unsigned kAnsweredWithZeroMessage = 0x8044;
    static constexpr unsigned kDetachRequestMessage = 0x46E;
    static constexpr int kMinimalWidth = 133;
    static constexpr int kMaximalWidth = 100000;
    // The quick-add window shows at the cursor.
    static constexpr int kQuickAddPlacement = 0;
    // The orders sheet's picture in window lists.
    static constexpr unsigned kWindowImage = 621;
    static constexpr unsigned kDiscardStyleCommand = 33463;
    static constexpr wchar_t kCaption[] = L"Arkusz zleceń";

    // Throws std::invalid_argument for a null module.
    OrderSheetMainDlg(OrdersSheetManager* module, const OrdersSheetSettings& settings, bool attachToCurrentOnStart);
    ~OrderSheetMainDlg() override;

    // Creates the window, hidden, in the panel view at `rect` (the view's
    // left part without one).
    bool CreateIn(Wnd* parentView, const CRect* rect = nullptr);

    // ModuleWndBase
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    std::wstring GetWindowName() const override { return m_windowName; }
    bool IsContextRibbonAvailable() const override { return true; }
    std::wstring GetRibbonCaptionString() const override { return m_ribbonCaption; }
    const Image* GetImage() const override { return m_icon.IsNull() ? nullptr : &m_icon; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    void RedrawAfterLayoutMayChanged() override;
    void EnterEditStyleMode() override;
    void OnWindowActivate() override;
    void OnWindowDeactivate() override;
    // The noun of the style-edit caption.
    std::wstring GetMainStyleMenuDescrPart() const override { return L"arkusza zleceń"; }

    // Window files and desktops.
    void SerializeSheetState(Settings& node, bool embedStyles) const;
    void SaveToV5Format(V5Settings& node) const;
    // False when the stored instrument's provider is not running.
    bool UnSerializeState(const Settings& node, int flag);
    bool IsStateVisible() const { return m_stateVisible; }

    // DragAndDropDataProcess
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

    // IOrdersSheetWindow
    WndHandle GetWindowHandle() const override { return GetSafeHwnd(); }
    int GetCurrentWindowId() const override { return static_cast<int>(GetWindowId()); }
    int GetSheetNumber() const override { return m_windowNumber; }
    int GetStyleId() const override;
    OSBorderSettings GetBorderSettings() const override { return m_panes.GetSettings().border; }
    void PruneRowStyles(const std::set<std::wstring>& keys, int side) override;
    void SetInstance(OrdersSheetAssetInstance* instance) override { m_instance = instance; }
    void SetAlertArgument(const std::shared_ptr<AlertExprArgList>& values) override;
    std::shared_ptr<StyleBase> GetFocusedRowFallbackStyle() const override;
    std::shared_ptr<StyleBase> GetFocusedCellFallbackStyle() const override;
    IOrdersSheetMenuCmdDestination* GetMenuCmdDestination() override { return &m_panes; }

    // The instrument.
    bool AttachToCurrentInstrument();
    void SetAsset(const Asset& asset);
    void ReplaceAsset(const Asset& asset) { SetAsset(asset); }
    void RunInstrument(const Asset& asset);
    bool HasInstrument() const { return m_hasInstrument; }
    const Asset& GetAsset() const { return m_asset; }
    OrdersSheetAssetInstance* GetAssetInstance() const { return m_instance; }
    bool IsFeedStarted() const { return m_feedStarted; }
    bool IsActiveSheet() const { return m_active; }
    // With a cell, the drag also carries the cell's alert argument.
    void StartInstrumentDrag(const DDBaseDataObject* cell);
    // Hides the window; the feed stops unless another shown window of the
    // instrument still needs it.
    void HideAndStopFeed();
    // Shows the window and starts its instrument's feed.
    void ShowAndStartFeed();

    // Caption and width limits.
    void UpdateCaption(int mode, bool force);
    void InitCaption();
    void SetMinWidth(int width);
    void SetMaxWidth(int width) { m_maxWidth = width; }
    int GetMinWidth() const { return m_minWidth; }
    int GetMaxWidth() const { return m_maxWidth; }
    // Moves the window's right edge, within the width limits.
    void SetWidth(int width);

    OrdersSheetPaneManager& GetPaneManager() { return m_panes; }
    const OrdersSheetPaneManager& GetPaneManager() const { return m_panes; }
    OrdersSheetSettings& GetSettings() { return m_panes.GetSettings(); }
    void DetachFromModule();

    // Display options of the sheet's ribbon tabs (0 to 14; see
    // MapDisplayOptionToStyleParam) and the focused cell's styles.
    // (IOrdersSheetCommandWindow; its GetStyle hides the window style's
    // Wnd::GetStyle here.)
    static int MapDisplayOptionToStyleParam(int option);
    std::shared_ptr<StyleBase> GetStyle() const override;
    std::shared_ptr<StyleBase> GetStyleOrDefault() const;
    int GetDisplayOptionValue(int option, int field) const override;
    void SetDisplayOptionValue(int field, int option, int value) override;
    void RestoreAllDisplayParameters() override;
    void ApplyStyleChange(bool changed) override;
    int GetFocusedColumnStyleId() const override;
    int GetFocusedRowStyleId() const override;
    std::shared_ptr<StyleBase> GetFocusedRowStyle() override;
    std::shared_ptr<StyleBase> GetFocusedColumnStyle() override;
    std::shared_ptr<StyleBase> GetFocusedCellStyle() override;
    void SetFocusedColumnStyle(int styleId, bool own) override;
    void SetFocusedRowStyle(int styleId, bool preview) override;
    void ResetFocusedRowStyle() override;
    std::wstring GetFocusedRowKey() const override;
    OrdersSheetSettings& GetSheetSettings() override { return m_panes.GetSettings(); }
    IOrdersSheetMenuCmdDestination& GetCmdDestination() override { return m_panes; }
    FocusedCell GetFocusedCell() const override;
    void RedrawAllPanes() override { m_panes.RedrawAllPanes(); }
    void UpdateRowHeights() override { m_panes.UpdateRowHeights(); }
    std::shared_ptr<StyleBase> GetFocusedElementStyle(bool row, bool anyRowKey) const;

    bool PreTranslateMessage(Msg& message) override;

    bool PaintsEveryPixel() const override { return true; }   // the background fills the whole client

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    int OnCreate() override;
    void OnSize(unsigned type, int cx, int cy) override;
    // The whole client area in the sheet's background: where no pane lies
    // nothing underneath may show through.
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnTimer(unsigned id) override;
    void OnClose() override;
    void PostNcDestroy() override;

private:
    void CreateEmptyDataSet();
    void OnNewDataSetState();
    void OnQuickAddInstrument();
    void OnExitSizeMove();
    void OnDockingPaneNotify(WParam wParam, LParam lParam);
    void SetCaptionTexts(const std::wstring& text, bool windowText);
    // The row key of the focused row (the data set of its table), or "*".
    std::wstring FocusedRowKey(const OrdersSheetPaneManager::FocusedCell& cell, bool anyRowKey) const;
    TableDataSetOrdersSheet* DataSetOf(int table) const;
    // The text style an option and the focused cell address; may be empty.
    std::shared_ptr<StyleBase> OptionStyle(int option, bool forWriting) const;
    std::shared_ptr<StyleBase> AlternatingStyle() const;
    // The focused column's (option 2) or row's (3) style when it sets `field`.
    std::shared_ptr<StyleBase> ElementStyleGiving(int option, int field) const;

    OrdersSheetPaneManager m_panes;
    OrdersSheetManager* m_module;
    OrdersSheetAssetInstance* m_instance = nullptr;
    ODropTarget m_dropTarget;
    bool m_hasInstrument = false;
    Asset m_asset;
    int m_windowNumber = 1;
    std::unique_ptr<TableDataSetOrdersSheet> m_ownDataSet;
    std::shared_ptr<OSContextMenu> m_contextMenu;
    bool m_attachToCurrentOnStart;
    bool m_feedStarted = false;
    bool m_active = false;
    bool m_stateVisible = true;
    bool m_destroying = false;
    int m_minWidth = kMinimalWidth;
    int m_maxWidth = kMaximalWidth;
    std::wstring m_windowName = kCaption;
    std::wstring m_ribbonCaption = kCaption;
    Image m_icon;
};
