#pragma once
#include "platform/controls/InstrumentNameRichEdit.h"
#include "app/MovementBarDlg.h"
#include "app/QuickAddInstrumentListBtn.h"
#include "app/QuickAddSuggestions.h"
#include "platform/core/Asset.h"
#include "platform/core/QuickAddMessages.h"
#include "platform/threading/SafeCriticalSection.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScrollBarCtrl.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/ExpandCollapseBtn.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class ConsumerBase;
class IQuickAddHost;
class ProviderBase;

// The quick-add popup: the user types the beginning of an instrument's
// name, picks a match of one provider from the list below the edit and the
// instrument goes to the target window (a module window through its
// consumer, or an orders-sheet window that reads it back). One per process;
// its window is made once and then only shown and hidden.
class QuickAddInstrumentDlg : public Dialog, public InstrumentNameRichEdit::IInstrumentNameValidator {
public:
    static constexpr unsigned kTemplateId = 218;
    static constexpr unsigned kNameEditId = 959;
    static constexpr unsigned kFrameId = 960;
    static constexpr unsigned kProviderButtonId = 961;
    static constexpr unsigned kListButtonId = 962;
    static constexpr unsigned kSpareEditId = 963;
    static constexpr unsigned kScrollBarId = 37777;
    // Sent to an orders-sheet window once its instrument is chosen.
    static constexpr unsigned kOrdersSheetAssetChosenMessage = kQuickAddChosenMessage;

    explicit QuickAddInstrumentDlg(IQuickAddHost& host);
    ~QuickAddInstrumentDlg() override;

    // The process's popup, made (not its window) on first use over `host`.
    static QuickAddInstrumentDlg& Instance(IQuickAddHost& host);
    // The popup when Instance has made it, else null; any thread.
    static QuickAddInstrumentDlg* InstanceIfMade();

    bool CreatePopup(Wnd* owner);
    // The window is made when the popup is first shown, not at start, over
    // the owner the main frame names here (unowned without a frame).
    void SetOwner(const Wnd* owner) { m_owner = owner ? owner->GetSafeHwnd() : WndHandle{}; }
    // Makes the window over that owner unless it is made; false when it
    // cannot be made.
    bool EnsureWindow();
    // Placement 0: the edit's bottom-left lands on `point`; 1: the popup's
    // top does. A null consumer leaves the instrument to an orders-sheet window.
    void ShowAt(CPoint point, int placement, ConsumerBase* consumer, Wnd* target);
    // For an orders-sheet window: it gets kOrdersSheetAssetChosenMessage and
    // reads the instrument through GetSelectedAsset.
    void ShowForOrdersSheet(CPoint point, int placement, Wnd* ordersSheet);
    Asset GetSelectedAsset() const { return m_chosenAsset; }
    // Any thread: the provider's list is reloaded 50 ms after the last call.
    void AddProviderWithNewAssets(ProviderBase* provider);

    // Makes `provider` the listed one, as its menu does.
    void SelectProvider(ProviderBase* provider);
    ProviderBase* GetProvider() const { return m_provider; }
    // Opens or closes the list (it cannot open without suggestions).
    void RefreshList(bool open);
    bool IsListShown() const { return m_listShown; }
    const QuickAddSuggestions& GetSuggestions() const { return m_suggestions; }
    ScrollBarCtrl& GetScrollBar() { return m_scrollBar; }
    // What the popup tells under the edit after letters that match no
    // instrument were refused; empty once the text changes.
    const std::wstring& GetRefusalNotice() const { return m_refusal; }
    InstrumentNameRichEdit& GetNameEdit() { return m_nameEdit; }
    // In client coordinates.
    CRect GetListRect() const;
    // Where the refusal notice shows while the list is closed.
    CRect GetNoticeRect() const;
    CRect GetRowRect(int visibleRow) const;

    bool IsNameValid(const std::wstring& text) const override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    void OnTimer(unsigned id) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;

private:
    // The provider's instruments, asked for on first need.
    const std::vector<Asset>& AssetsOf(ProviderBase* provider);
    void TakeCurrentProvider();
    void RebuildSuggestions();
    void RefreshListKeepingText(bool open);
    bool OnEditKeyDown(unsigned key);
    void OnVScroll(unsigned code, int position);
    void ScrollList(int firstVisible);
    void ChooseProvider();
    void UpdateProvidersAssetsList();
    void LayOut();
    int RowHeight() const;
    int HitRow(CPoint point) const;
    void ShowSelectedText();
    void FadeIn();
    void FadeOut();
    void Hide();
    // The instrument to hand over; false when the selection cannot be read.
    bool ChosenAsset(Asset& asset);
    void DrawList(Graphics& graphics) const;

    IQuickAddHost* m_host; // the central object of this run (tests make several)
    WndHandle m_owner;
    WndHandle m_ordersSheet;
    Asset m_chosenAsset;
    ConsumerBase* m_consumer = nullptr;
    WndHandle m_target;
    std::map<ProviderBase*, std::vector<Asset>> m_instruments;
    ScrollBarCtrl m_scrollBar;
    WndHandle m_previousFocus;
    QuickAddSuggestions m_suggestions;
    InstrumentNameRichEdit m_nameEdit;
    bool m_listRequested = false;
    bool m_listShown = false;
    std::wstring m_refusal;
    std::wstring m_refusalKept; // the text the edit kept

    int m_hot = -1;
    bool m_pressed = false;
    bool m_choosingProvider = false;
    int m_width = 0;
    int m_height = 0;
    QuickAddInstrumentListBtn m_listButton;
    ExpandCollapseBtn m_providerButton;
    MovementBarDlg m_movementBar;
    bool m_barCollapsed = false;
    int m_xOffset = 0;
    int m_yOffset = 0;
    std::set<ProviderBase*> m_pendingProviders;
    ProviderBase* m_provider = nullptr;
    SafeCriticalSection m_pendingLock{L"QuickAddInstrumentDlg::UpdateProviderWithNewAssets"};
};
