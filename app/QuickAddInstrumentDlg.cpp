/*
 * Runs a small popup in which the user types an instrument name, picks a suggestion from a
 * drop-down list, and has the asset added to a window or handed to an orders sheet. ShowAt places
 * the popup and fades it in; typing, keys and buttons then lead to RefreshListKeepingText, which
 * rebuilds the suggestions and resizes the window, until OnOK or OnCancel fades it out. Asset
 * lists are cached per provider in m_instruments. Another thread announces new assets by queuing
 * the provider under m_pendingLock and posting a message, and a timer on the UI thread does the
 * reload.
 */
#include "app/QuickAddInstrumentDlg.h"

#include "app/IQuickAddHost.h"
#include "app/ThemeColors.h"
#include "platform/controls/MenuChooseProviderComponent.h"
#include "platform/core/ConsumerBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr unsigned kWatchTimer = 1;  // hides the popup once another window is active
constexpr unsigned kReloadTimer = 2; // reloads the pending providers' lists
constexpr unsigned kTimerMs = 50;
// Posted by AddProviderWithNewAssets, so that the reload timer is armed on the UI thread.
constexpr unsigned kArmReloadMessage = WM_USER + 101;
// A multiple of kAlphaStep, so both fades reach their ends exactly: 0, 25 and so on to 250 makes
// eleven steps. With 240, FadeOut would stop at 15 and the popup would vanish with a jump.
constexpr int kMaxAlpha = 250;
constexpr int kAlphaStep = 25;
constexpr int kScrollBarWidth = 16;

constexpr int kBackColour = 15;
constexpr int kLineColour = 16;
constexpr int kSelectedBackColour = 13;
constexpr int kSelectedTextColour = 14;
constexpr COLORREF kListTextColour = RGB(0, 0, 0);

// Looked up at each call and not stored, so the next paint after a skin change uses the new
// colours.
COLORREF Kit(int index)
{
    return static_cast<COLORREF>(ThemeColors::Get(index));
}

// Moves each channel half of the way to 255, so 55 becomes (55 + 255) / 2 = 155. The sum is made
// in int, as it would not fit in eight bits.
COLORREF HalfwayToWhite(COLORREF colour)
{
    const auto half = [](int channel) { return static_cast<std::uint8_t>((channel + 255) / 2); };
    return RGB(half(GetRValue(colour)), half(GetGValue(colour)), half(GetBValue(colour)));
}

COLORREF HalfIntensity(COLORREF colour)
{
    return RGB(GetRValue(colour) / 2, GetGValue(colour) / 2, GetBValue(colour) / 2);
}

Pen Line()
{
    return Pen{Pen::Solid, 1, Kit(kLineColour)};
}

} // namespace

QuickAddInstrumentDlg::QuickAddInstrumentDlg(IQuickAddHost& host)
    : Dialog(kTemplateId), m_host(&host), m_nameEdit(this), m_movementBar(*this)
{
}

QuickAddInstrumentDlg::~QuickAddInstrumentDlg()
{
    DestroyWindow();
}

namespace {
// Atomic because providers' threads read it while the UI thread may be setting it.
std::atomic<QuickAddInstrumentDlg*> s_instance{nullptr};
}

QuickAddInstrumentDlg& QuickAddInstrumentDlg::Instance(IQuickAddHost& host)
{
    // Made on the UI thread and kept for the life of the process, so that
    // providers' threads may reach it until the end.
    if (!s_instance.load())
        s_instance.store(new QuickAddInstrumentDlg(host));
    // A later central object (a second start in one process) takes it over.
    s_instance.load()->m_host = &host;
    return *s_instance.load();
}

// Null until Instance has run. A caller on another thread thus never creates the dialog, which has
// to be made on the UI thread.
QuickAddInstrumentDlg* QuickAddInstrumentDlg::InstanceIfMade()
{
    return s_instance.load();
}

bool QuickAddInstrumentDlg::CreatePopup(Wnd* owner)
{
    return Create(kTemplateId, owner);
}

// Does nothing when the window exists. The owner is kept as a handle and looked up only when the
// window has to be made.
bool QuickAddInstrumentDlg::EnsureWindow()
{
    return GetSafeHwnd() != WndHandle{} || CreatePopup(Wnd::FromHandle(m_owner));
}

void QuickAddInstrumentDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kNameEditId, m_nameEdit);
    DDX_Control(exchange, kListButtonId, m_listButton);
    DDX_Control(exchange, kProviderButtonId, m_providerButton);
}

bool QuickAddInstrumentDlg::OnInitDialog()
{
    // The base call comes first because it binds the controls through DoDataExchange, and LayOut
    // measures those controls.
    Dialog::OnInitDialog();
    // The frame static only gives its rectangle; the spare edit is never used.
    for (unsigned id : {kFrameId, kSpareEditId}) {
        if (Wnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    }
    TakeCurrentProvider();
    LayOut();
    // Measured before RefreshList shrinks the window to the closed state: m_height is the full
    // height and later the lower limit of the list in GetListRect.
    const CRect window = GetWindowRect();
    m_width = window.Width();
    m_height = window.Height();
    SetAlpha(0);
    ShowWindow(SW_HIDE);
    const CRect list = GetListRect();
    m_scrollBar.Create(L"", WS_CHILD | SBS_VERT,
                       {list.right - 1 - kScrollBarWidth, list.top + 1, list.right - 1, list.bottom - 1}, this,
                       kScrollBarId);
    // Range and rectangle are provisional, as there are no suggestions yet; RefreshListKeepingText
    // sets both whenever the bar is needed.
    m_scrollBar.SetScrollRange(0, QuickAddSuggestions::kVisibleRows);
    m_scrollBar.SetScrollPos(0);
    m_providerButton.SetArrowFunction(DrawSmallDownArrow);
    RefreshList(false);
    // False leaves the keyboard focus alone; ShowAt sets it once the popup is really shown.
    return false;
}

void QuickAddInstrumentDlg::LayOut()
{
    Wnd* frame = GetDlgItem(kFrameId);
    CRect edit = m_nameEdit.GetWindowRect();
    ScreenToClient(edit);
    CRect listButton = m_listButton.GetWindowRect();
    ScreenToClient(listButton);
    CRect providerButton = m_providerButton.GetWindowRect();
    ScreenToClient(providerButton);

    // The edit is stretched to touch the list button. Both buttons then reach one pixel above and
    // below it, level with the border that OnEraseBkgnd draws round the edit.
    edit.right = listButton.left;
    m_nameEdit.MoveWindow(edit);
    listButton = {listButton.left, edit.top - 1, listButton.right, edit.bottom + 1};
    m_listButton.MoveWindow(listButton);
    // Takes the list button's width and keeps its own right edge, so the two buttons match in
    // size.
    providerButton = {providerButton.right - listButton.Width(), listButton.top, providerButton.right,
                      listButton.bottom};
    m_providerButton.MoveWindow(providerButton);
    if (frame) {
        CRect frameRect = frame->GetWindowRect();
        ScreenToClient(frameRect);
        // Leaves the same margin below the edit as above it: with the frame's top at 0 and the
        // edit from 5 to 25, the bottom becomes 25 + 5 = 30.
        frameRect.bottom = edit.bottom + (edit.top - frameRect.top);
        frame->MoveWindow(frameRect);
    }
    // ShowAt subtracts these to put the edit, and not the popup's corner, at the point it is
    // given.
    m_xOffset = edit.left;
    m_yOffset = edit.bottom;
}

const std::vector<Asset>& QuickAddInstrumentDlg::AssetsOf(ProviderBase* provider)
{
    // Loads a provider's list on first use. An empty list counts as not loaded, so a provider
    // without assets is asked again at each call; a null provider just gets an empty list.
    std::vector<Asset>& assets = m_instruments[provider];
    if (assets.empty() && provider)
        provider->GetAssets(assets);
    return assets;
}

void QuickAddInstrumentDlg::TakeCurrentProvider()
{
    std::vector<ProviderBase*> providers;
    m_provider = m_host->GetProviders(providers);
    AssetsOf(m_provider);
}

void QuickAddInstrumentDlg::SelectProvider(ProviderBase* provider)
{
    // The typed text is kept and matched against the new provider's assets, and the list stays
    // open if the user had asked for it.
    m_provider = provider;
    AssetsOf(m_provider);
    m_suggestions.EnsureSelectionVisible();
    RefreshListKeepingText(m_listRequested);
}

bool QuickAddInstrumentDlg::IsNameValid(const std::wstring& text) const
{
    // Uses find so that a check adds no entry to the cache. While the provider's list is not
    // loaded, any text is accepted, since there is nothing to judge it by.
    const auto found = m_instruments.find(m_provider);
    return found == m_instruments.end() || QuickAddSuggestions::IsNameValid(found->second, text);
}

void QuickAddInstrumentDlg::RebuildSuggestions()
{
    m_suggestions.Rebuild(AssetsOf(m_provider), m_nameEdit.GetWindowText(), m_listShown);
}

void QuickAddInstrumentDlg::RefreshList(bool open)
{
    RefreshListKeepingText(open);
    ShowSelectedText();
}

void QuickAddInstrumentDlg::RefreshListKeepingText(bool open)
{
    // The wish is kept apart from m_listShown, the actual state. If typing leaves no suggestion
    // the list closes, and it opens again by itself once a later text has matches.
    m_listRequested = open;
    RebuildSuggestions();
    m_listButton.EnableWindow(!m_suggestions.IsEmpty());
    m_listShown = open && !m_suggestions.IsEmpty();
    const bool scrollBarNeeded = m_listShown && m_suggestions.Count() > QuickAddSuggestions::kVisibleRows;

    // The window shows the frame alone, or the list below it too.
    if (Wnd* frame = GetDlgItem(kFrameId)) {
        // The rebuild has to come before this, because GetListRect depends on the number of
        // suggestions. Taking the larger bottom keeps the window from getting shorter than the
        // frame.
        CRect shown = frame->GetWindowRect();
        ScreenToClient(shown);
        if (m_listShown)
            shown.bottom = std::max(shown.bottom, GetListRect().bottom);
        else if (!m_refusal.empty())
            shown.bottom = std::max(shown.bottom, GetNoticeRect().bottom);
        const CRect window = GetWindowRect();
        MoveWindow(window.left, window.top, window.Width(), shown.bottom, false);
    }
    if (scrollBarNeeded) {
        const CRect list = GetListRect();
        // The last allowed position is the first row of the last full page, so the bar's range
        // follows the number of suggestions.
        m_scrollBar.SetScrollRange(0, m_suggestions.MaxFirstVisible());
        m_scrollBar.MoveWindow(list.right - 1 - kScrollBarWidth, list.top + 1, kScrollBarWidth, list.Height() - 2);
    }
    m_scrollBar.ShowWindow(scrollBarNeeded ? SW_SHOWNOACTIVATE : SW_HIDE);
    m_scrollBar.EnableWindow(scrollBarNeeded);
    m_listButton.SetArrowFunction(m_listShown ? DrawSmallUpArrow : DrawSmallDownArrow);
    Invalidate();
}

void QuickAddInstrumentDlg::ShowSelectedText()
{
    // The edit is filled only while the list is open, and with the name alone, without the market
    // that the entry's text also carries.
    if (const QuickAddSuggestions::Suggestion* selected = m_suggestions.Selected(); selected && m_listShown)
        m_nameEdit.SetInstrumentText(QuickAddSuggestions::NameOf(selected->text));
}

int QuickAddInstrumentDlg::RowHeight() const
{
    // Measured on a screen surface, since callers need the height outside painting too. Four
    // pixels are added as space between the lines.
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    graphics->SetFont(GetDialogFont());
    return graphics->GetTextExtent(L"TestWQ").cy + 4;
}

CRect QuickAddInstrumentDlg::GetListRect() const
{
    CRect edit = m_nameEdit.GetWindowRect();
    ScreenToClient(edit);
    CRect button = m_listButton.GetWindowRect();
    ScreenToClient(button);
    // Two pixels are for the border: three rows of 17 give 3 * 17 + 2 = 53. The result is cut at
    // m_height, so the list does not reach past the popup's original size.
    const int rows = std::min(m_suggestions.Count(), QuickAddSuggestions::kVisibleRows);
    const int bottom = edit.bottom + rows * RowHeight() + 2;
    return {edit.left, edit.bottom, button.right, m_height > 0 ? std::min(bottom, m_height) : bottom};
}

CRect QuickAddInstrumentDlg::GetNoticeRect() const
{
    CRect edit = m_nameEdit.GetWindowRect();
    ScreenToClient(edit);
    CRect button = m_listButton.GetWindowRect();
    ScreenToClient(button);
    // Room for two lines of the refusal text and the border, in the place where the list would be.
    return {edit.left, edit.bottom, button.right, edit.bottom + 2 * RowHeight() + 2};
}

CRect QuickAddInstrumentDlg::GetRowRect(int visibleRow) const
{
    const CRect list = GetListRect();
    const int height = RowHeight();
    const int top = list.top + 1 + visibleRow * height;
    return {list.left + 1, top, list.right - 1, top + height};
}

int QuickAddInstrumentDlg::HitRow(CPoint point) const
{
    CRect list = GetListRect();
    // The strip under the scroll bar and its separating line does not count as a row.
    if (m_scrollBar.IsWindowVisible())
        list.right -= kScrollBarWidth + 1;
    if (!m_listShown || !list.PtInRect(point))
        return -1;
    // Takes off the top border, then divides: with the list's top at 30 and rows of 17, y = 65
    // gives (65 - 30 - 1) / 17 = 2. With 5 as the first visible entry, that is index 7. The checks
    // after it reject the space below the last entry.
    const int row = (point.y - list.top - 1) / RowHeight();
    const int index = m_suggestions.GetFirstVisible() + row;
    return row >= 0 && row < QuickAddSuggestions::kVisibleRows && index < m_suggestions.Count() ? index : -1;
}

void QuickAddInstrumentDlg::ShowForOrdersSheet(CPoint point, int placement, Wnd* ordersSheet)
{
    // The sheet is also passed on as the target, because OnOK does nothing without one. The null
    // consumer is not needed, as the asset goes to the sheet by message.
    m_ordersSheet = ordersSheet ? ordersSheet->GetSafeHwnd() : WndHandle{};
    ShowAt(point, placement, nullptr, ordersSheet);
}

void QuickAddInstrumentDlg::ShowAt(CPoint point, int placement, ConsumerBase* consumer, Wnd* target)
{
    // The window has to exist already, through EnsureWindow or CreatePopup; otherwise the call is
    // ignored.
    if (GetSafeHwnd() == WndHandle{})
        return;
    const bool wasVisible = IsWindowVisible();
    // Focus inside the popup is not remembered. Showing it again while it is open would otherwise
    // lose the window that Hide gives the focus back to.
    Wnd* focus = GetFocus();
    if (!focus || focus->GetTopLevelParent() != this)
        m_previousFocus = focus ? focus->GetSafeHwnd() : WndHandle{};
    const CRect window = GetWindowRect();
    // With placement 1 the popup's top edge is at the point; with any other value the edit's lower
    // edge is. In both cases the edit's left edge lines up with the point.
    MoveWindow(point.x - m_xOffset, placement == 1 ? point.y : point.y - m_yOffset, window.Width(), window.Height());
    if (!wasVisible)
        SetAlpha(0);
    m_nameEdit.SetOwner(this);
    m_consumer = consumer;
    m_target = target ? target->GetSafeHwnd() : WndHandle{};
    if (m_movementBar.GetSafeHwnd() == WndHandle{})
        m_movementBar.CreateBar();

    ShowWindow(SW_SHOW);
    // Each showing starts with a closed list, an empty name and the host's current provider,
    // whatever was left from the last time.
    m_listShown = false;
    m_nameEdit.SetInstrumentText(L"");
    TakeCurrentProvider();
    RefreshList(false);
    m_nameEdit.SetFocus();

    if (Wnd* frame = GetDlgItem(kFrameId)) {
        CRect bar = frame->GetWindowRect();
        // The bar lies directly on top of the frame: its bottom is the frame's top, and it rises
        // by kHeight, or by nothing when collapsed.
        bar.bottom = bar.top;
        bar.top -= m_barCollapsed ? 0 : MovementBarDlg::kHeight;
        m_movementBar.EndDrag();
        // Following is off while the bar is put in its place, so that this move does not shift the
        // popup it is being aligned with.
        m_movementBar.SetOwnerFollows(false);
        m_movementBar.MoveWindow(bar);
        m_movementBar.SetOwnerFollows(true);
    }
    Invalidate();
    if (!wasVisible)
        FadeIn();
}

void QuickAddInstrumentDlg::FadeIn()
{
    m_suggestions.Select(0);
    m_movementBar.SetAlpha(0);
    // Blocks the UI thread for about 110 ms, eleven steps of 10 ms. Without a peer the steps run
    // with no wait.
    for (int alpha = 0; alpha <= kMaxAlpha; alpha += kAlphaStep) {
        SetAlpha(alpha);
        if (GetPeer())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Started only when the fade is over, so the focus check does not run on a popup that is still
    // appearing.
    SetTimer(kWatchTimer, kTimerMs);
    m_movementBar.ShowWindow(SW_SHOWNOACTIVATE);
}

void QuickAddInstrumentDlg::FadeOut()
{
    m_barCollapsed = false;
    // Stopped first, so that no later tick can cancel a popup that is already closing.
    KillTimer(kWatchTimer);
    const int barAlpha = m_movementBar.GetAlpha();
    for (int alpha = kMaxAlpha; alpha >= 0; alpha -= kAlphaStep) {
        SetAlpha(alpha);
        // The bar fades in proportion to its own opacity: with a bar at 200, the first step gives
        // 250 * 200 / 255 = 196, and the last gives 0.
        m_movementBar.SetAlpha(alpha * barAlpha / 255);
        if (GetPeer())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Hide();
}

void QuickAddInstrumentDlg::Hide()
{
    if (Wnd::GetCapture() == this)
        ReleaseCapture();
    m_movementBar.ShowWindow(SW_HIDE);
    m_refusal.clear();
    ShowWindow(SW_HIDE);
    // Kept as a handle because the window may have closed in the meantime; focus is then left
    // where it is.
    if (Wnd* previous = Wnd::FromHandle(m_previousFocus))
        previous->SetFocus();
}

bool QuickAddInstrumentDlg::ChosenAsset(Asset& asset)
{
    const std::vector<Asset>& assets = AssetsOf(m_provider);
    // With no suggestion at all, the typed text itself becomes an asset of any kind for the
    // current provider; empty text gives no asset and false.
    if (m_suggestions.IsEmpty()) {
        asset = Asset(m_provider, m_nameEdit.GetWindowText(), L"", AssetParams(AssetParams::AnyKind));
        return !asset.IsEmpty();
    }
    const QuickAddSuggestions::Suggestion* selected = m_suggestions.Selected();
    // The index points into the provider's cached list, which a reload can replace, so it is
    // checked against the present size before use.
    if (!selected || selected->assetIndex < 0 || static_cast<std::size_t>(selected->assetIndex) >= assets.size())
        return false;
    asset = assets[static_cast<std::size_t>(selected->assetIndex)];
    return true;
}

void QuickAddInstrumentDlg::OnOK()
{
    FadeOut();
    // Looked up after the fade, during which focus went back to the earlier window. If no window
    // is found for the handle, nothing is added.
    Wnd* target = Wnd::FromHandle(m_target);
    Asset asset;
    if (m_provider && target) {
        if (!ChosenAsset(asset)) {
            m_ordersSheet = {};
            return;
        }
        if (Wnd* ordersSheet = Wnd::FromHandle(m_ordersSheet)) {
            // Stored before the message goes out: SendMessage returns only when the sheet has
            // handled it, and the message itself carries no asset.
            m_chosenAsset = asset;
            m_ordersSheet = {};
            ordersSheet->SendMessage(kOrdersSheetAssetChosenMessage);
        } else if (m_consumer) {
            m_consumer->AddAssetToWindow(target, asset);
        }
    }
    m_ordersSheet = {};
    // The provider picked in the popup becomes the host's current one, so the next
    // TakeCurrentProvider starts from it. Returning early because no asset was chosen skips this.
    m_host->SetCurrentProvider(m_provider);
}

void QuickAddInstrumentDlg::OnCancel()
{
    m_ordersSheet = {};
    // Cancelling goes in two stages: an open list closes first and the typed text stays, and the
    // next cancel hides the popup.
    if (m_listShown) {
        RefreshListKeepingText(false);
        return;
    }
    FadeOut();
}

bool QuickAddInstrumentDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if (id == kNameEditId && code == EN_CHANGE) {
        // A change notice that leaves the text as it was at the refusal keeps the message on show;
        // only a real edit clears it.
        if (m_nameEdit.GetWindowText() != m_refusalKept)
            m_refusal.clear();
        // The typed text stays as typed: the selection shows only on request.
        RefreshListKeepingText(m_listRequested);
        return true;
    }
    if (id == kNameEditId && code == EN_MAXTEXT) {
        // The name edit reports text it would not take with EN_MAXTEXT. The text it kept is stored
        // too, for the comparison made on EN_CHANGE.
        m_refusal = L"Żaden walor nie zaczyna się od \"" + m_nameEdit.GetRefusedText() + L"\".";
        m_refusalKept = m_nameEdit.GetWindowText();
        RefreshListKeepingText(m_listRequested);
        return true;
    }
    if (id == kListButtonId && code == BN_CLICKED) {
        RefreshList(!m_listShown);
        m_nameEdit.SetFocus();
        return true;
    }
    if (id == kProviderButtonId && code == BN_CLICKED) {
        ChooseProvider();
        m_nameEdit.SetFocus();
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

void QuickAddInstrumentDlg::ChooseProvider()
{
    std::vector<ProviderBase*> providers;
    m_host->GetProviders(providers);
    const CRect button = m_providerButton.GetWindowRect();
    // The menu takes the focus while it is open; the popup stays for it.
    m_choosingProvider = true;
    ProviderBase* chosen =
        MenuChooseProviderComponent::TrackProviderMenu(providers, m_provider, {button.left, button.bottom}, this);
    // While this was set, the watch timer did not take the menu's focus for a move to another
    // window. A null choice means the menu was left without picking, and the provider stays.
    m_choosingProvider = false;
    if (chosen)
        SelectProvider(chosen);
}

LResult QuickAddInstrumentDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // The edit passes its key presses here first; 1 means the key was used for the list, 0 leaves
    // it to the edit.
    if (message == InstrumentNameRichEdit::GetEditKeyDownMessage())
        return OnEditKeyDown(static_cast<unsigned>(wParam)) ? 1 : 0;
    if (message == WM_VSCROLL) {
        OnVScroll(LoWord(wParam), static_cast<int>(HiWord(wParam)));
        return 0;
    }
    if (message == kArmReloadMessage) {
        SetTimer(kReloadTimer, kTimerMs);
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}

bool QuickAddInstrumentDlg::OnEditKeyDown(unsigned key)
{
    int delta = 0;
    switch (key) {
    case VK_PRIOR: delta = -QuickAddSuggestions::kVisibleRows; break;
    case VK_NEXT: delta = QuickAddSuggestions::kVisibleRows; break;
    case VK_UP: delta = -1; break;
    case VK_DOWN: delta = 1; break;
    default: return false;
    }
    // With the list closed only the down arrow opens it. The other three keys do nothing but still
    // count as handled, so the edit does not act on them.
    if (!m_listShown) {
        if (key == VK_DOWN)
            RefreshList(true);
        return true;
    }
    m_suggestions.MoveSelection(delta);
    ShowSelectedText();
    Invalidate();
    return true;
}

void QuickAddInstrumentDlg::OnVScroll(unsigned code, int position)
{
    const int first = m_suggestions.GetFirstVisible();
    switch (code) {
    case SB_LINEUP: ScrollList(first - 1); break;
    case SB_LINEDOWN: ScrollList(first + 1); break;
    case SB_PAGEUP: ScrollList(first - QuickAddSuggestions::kVisibleRows); break;
    case SB_PAGEDOWN: ScrollList(first + QuickAddSuggestions::kVisibleRows); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: ScrollList(position); break;
    default: break;
    }
}

void QuickAddInstrumentDlg::ScrollList(int firstVisible)
{
    m_suggestions.ScrollTo(firstVisible);
    // Set from the list's own position after scrolling, not from the requested one, so the bar
    // shows where the list really is.
    m_scrollBar.SetScrollPos(m_suggestions.GetFirstVisible());
    Invalidate();
}

void QuickAddInstrumentDlg::AddProviderWithNewAssets(ProviderBase* provider)
{
    if (!provider || !Wnd::IsWindow(GetSafeHwnd()))
        return;
    {
        // The inner block lets go of the lock before the message is posted.
        SAFE_AUTO_LOCK(m_pendingLock, L"QuickAddInstrumentDlg::AddProviderWithNewAssets");
        m_pendingProviders.insert(provider);
    }
    // Window timers belong to the UI thread; each call restarts the 50 ms wait.
    PostMessage(kArmReloadMessage);
}

void QuickAddInstrumentDlg::UpdateProvidersAssetsList()
{
    try {
        SAFE_AUTO_LOCK(m_pendingLock, L"QuickAddInstrumentDlg::UpdateProvidersAssetsList");
        for (ProviderBase* provider : m_pendingProviders) {
            // Filled separately and moved in only when complete, so an exception from a provider
            // leaves its old list in place. The queue is then not cleared either, and its
            // providers are tried again at the next reload.
            std::vector<Asset> assets;
            provider->GetAssets(assets);
            m_instruments[provider] = std::move(assets);
        }
        m_pendingProviders.clear();
    } catch (const std::exception& error) {
        m_host->LogError(L"Valmoro 4", L"QuickAddInstrumentDlg::UpdateProvidersAssetsList", __LINE__,
                        TextHelper::FromUtf8(error.what()));
    } catch (...) {
        m_host->LogError(L"Valmoro 4", L"QuickAddInstrumentDlg::UpdateProvidersAssetsList", __LINE__,
                        L"Nieznany wyjątek.");
    }
}

void QuickAddInstrumentDlg::OnTimer(unsigned id)
{
    if (id == kWatchTimer) {
        // Focus in the popup or its movement bar keeps it open; no focus at all counts as being
        // elsewhere. With the list open, one tick closes the list and the next hides the popup.
        Wnd* focus = GetFocus();
        Wnd* active = focus ? focus->GetTopLevelParent() : nullptr;
        if (active != this && active != &m_movementBar && !m_choosingProvider)
            OnCancel();
        return;
    }
    if (id == kReloadTimer) {
        UpdateProvidersAssetsList();
        m_suggestions.EnsureSelectionVisible();
        RefreshListKeepingText(m_listRequested);
        // Makes the timer fire once per request; the next posted message arms it again.
        KillTimer(kReloadTimer);
        return;
    }
    Dialog::OnTimer(id);
}

void QuickAddInstrumentDlg::OnMouseMove(unsigned flags, CPoint point)
{
    // A button released outside the popup may go unnoticed here, so a move without the button ends
    // the press.
    if ((flags & MK_LBUTTON) == 0)
        m_pressed = false;
    const int hot = HitRow(point);
    // Capture is held while the pointer is over a row. The move that leaves the popup is then
    // still reported, and the highlight can be cleared.
    if (hot >= 0 && Wnd::GetCapture() != this)
        SetCapture();
    else if (hot < 0 && Wnd::GetCapture() == this)
        ReleaseCapture();
    if (hot != m_hot) {
        m_hot = hot;
        Invalidate();
    }
}

void QuickAddInstrumentDlg::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    // Clicking the list must not take the focus from the edit, where typing goes on.
    m_nameEdit.SetFocus();
    m_hot = HitRow(point);
    m_pressed = m_hot >= 0;
}

void QuickAddInstrumentDlg::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    // The press and the release both have to be on a row, but it need not be the same one: the row
    // under the release is chosen.
    const int row = HitRow(point);
    if (!m_pressed || row < 0)
        return;
    m_pressed = false;
    m_suggestions.Select(row);
    if (Wnd::GetCapture() == this)
        ReleaseCapture();
    OnOK();
}

bool QuickAddInstrumentDlg::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    if (!m_scrollBar.IsWindowVisible() || !IsWindowVisible())
        return false;
    // Only the wheel's direction counts, so each message scrolls one row however large its delta
    // is.
    ScrollList(m_suggestions.GetFirstVisible() + (delta > 0 ? -1 : 1));
    return true;
}

bool QuickAddInstrumentDlg::OnEraseBkgnd(Graphics& graphics)
{
    // All of the popup's own drawing happens here, from back to front, and true tells the caller
    // that the background is done. An open list takes precedence over the refusal message, as both
    // use the same place.
    graphics.FillSolidRect(GetClientRect(), Kit(kBackColour));
    if (Wnd* frame = GetDlgItem(kFrameId)) {
        CRect frameRect = frame->GetWindowRect();
        ScreenToClient(frameRect);
        graphics.DrawRectangle(frameRect, Line());
    }
    if (m_listShown) {
        CRect list = GetListRect();
        graphics.FillSolidRect(list, RGB(255, 255, 255));
        graphics.DrawRectangle(list, Line());
        if (m_scrollBar.IsWindowVisible()) {
            // One pixel left of the scroll bar: with the list's right edge at 300 the bar covers
            // 283 to 299 and the line is at 282.
            const int x = list.right - 2 - kScrollBarWidth;
            graphics.DrawLine({x, list.top}, {x, list.bottom - 1}, Line());
        }
        DrawList(graphics);
    } else if (!m_refusal.empty()) {
        const CRect notice = GetNoticeRect();
        graphics.FillSolidRect(notice, RGB(255, 255, 255));
        graphics.DrawRectangle(notice, Line());
        CRect text{notice.left + 3, notice.top + 2, notice.right - 3, notice.bottom - 1};
        graphics.SetFont(GetDialogFont());
        graphics.SetBkMode(Graphics::BkMode::Transparent);
        graphics.SetTextColor(RGB(180, 0, 0));
        graphics.DrawText(m_refusal, text, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    }
    CRect edit = m_nameEdit.GetWindowRect();
    ScreenToClient(edit);
    edit = {edit.left - 1, edit.top - 1, edit.right + 1, edit.bottom + 1};
    graphics.DrawRectangle(edit, Line());
    // Keys move the selection without touching the bar, so each paint brings its position back in
    // step.
    m_scrollBar.SetScrollPos(m_suggestions.GetFirstVisible());
    return true;
}

void QuickAddInstrumentDlg::DrawList(Graphics& graphics) const
{
    graphics.SetFont(GetDialogFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const int height = RowHeight();
    // Grows with the font: rows of 17 pixels give 17 / 4 + 1 = 5.
    const int margin = height / 4 + 1;
    const int scrollBar = m_scrollBar.IsWindowVisible() ? kScrollBarWidth + 1 : 0;
    const int last = std::min(m_suggestions.Count(), m_suggestions.GetFirstVisible() + QuickAddSuggestions::kVisibleRows);
    for (int index = m_suggestions.GetFirstVisible(); index < last; ++index) {
        CRect row = GetRowRect(index - m_suggestions.GetFirstVisible());
        row.right -= scrollBar;
        // The list is white whatever the theme, so its names are dark.
        COLORREF text = kListTextColour;
        // The selected row keeps its full colours even under the pointer; the paler highlight is
        // only for other rows.
        if (index == m_suggestions.GetSelected()) {
            graphics.FillSolidRect(row, Kit(kSelectedBackColour));
            text = Kit(kSelectedTextColour);
        } else if (index == m_hot) {
            graphics.FillSolidRect(row, HalfwayToWhite(Kit(kSelectedBackColour)));
            text = HalfIntensity(Kit(kSelectedTextColour));
        }
        const std::wstring& entry = m_suggestions.Items()[static_cast<std::size_t>(index)].text;
        CRect market{row.left + margin, row.top + 2, row.right - margin, row.bottom};
        const std::wstring marketText = QuickAddSuggestions::MarketOf(entry);
        // A long name ends in an ellipsis before the market, never under it.
        CRect name = market;
        // A market 30 pixels wide with a margin of 5 ends the name 35 pixels earlier. Without a
        // market the name may use the whole row.
        if (!marketText.empty())
            name.right -= graphics.GetTextExtent(marketText).cx + margin;
        graphics.SetTextColor(text);
        graphics.DrawText(QuickAddSuggestions::NameOf(entry), name, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        graphics.SetTextColor(RGB(128, 128, 128));
        graphics.DrawText(marketText, market, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }
}
