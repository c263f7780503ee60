/*
 * Runs a grid window around a child table that asks it for row heights, cell looks and row
 * painting. A style's look goes into m_params, TakeParams turns that into fonts, grid pen and
 * colouring mode, and the drawing methods read those results. Live data takes another path:
 * providers fill m_feed, the timer takes a batch, and the subclass decides whether the table must
 * be redrawn. Column widths, the lock and the scroll bar setting may be set before the table
 * exists, and OnCreate then applies them.
 */
#include "platform/modules/grids/GridWnd.h"

#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleEditCentring.h"
#include "platform/core/StyleValueRange.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/grids/GridAssets.h"
#include "platform/modules/grids/GridConsumer.h"
#include "platform/modules/grids/GridStyle.h"
#include "platform/ui/CellText.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Wider would be a damaged file.
constexpr int kMaxColumnWidth = 2000;
// The row height of the default 12-pixel fonts.

} // namespace

// The consumer is held by reference and is called as late as OnDestroy, so it has to outlive the
// window.
GridWnd::GridWnd(GridConsumer& consumer)
    : m_consumer(consumer), m_params(consumer.DefaultStyleLook(), consumer.StyleLayout().StylePart())
{
}

GridWnd::~GridWnd()
{
    // Providers hold the address of m_feed, so it must be unregistered before the member goes.
    // After OnDestroy the list is already empty and this does nothing.
    Unwatch();
}

bool GridWnd::CreateIn(Wnd& panelView)
{
    return Create(m_name, WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  panelView.GetClientRect(), &panelView);
}

IGenericModule* GridWnd::GetModule() const
{
    return &m_consumer;
}

CmdTarget* GridWnd::GetCmdTarger() const
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerCmdTarget(&m_consumer) : nullptr;
}

// Builds the table from what was stored before creation. The header must be rebuilt before the
// lock and scroll settings are applied to the table, and OnTableCreated runs before the first
// Redraw so that the subclass can have its rows ready.
int GridWnd::OnCreate()
{
    // The text handler fills each row it draws.
    m_table.SetRowsFilledByHandler(true);
    // Returning -1 from the creation handler makes Windows give up creating the window.
    if (!m_table.Create(kTableId, this, true))
        return -1;
    m_table.SetTableHandler(this);
    std::vector<TableColumnDescription> columns = Columns();
    // Resizing keeps the widths LoadState has put in and adds zeros for the rest. A loaded 120
    // gives a column 120 wide, a hidden 80 is passed as -80, and two zeros leave the default from
    // Columns.
    m_hiddenWidths.resize(columns.size(), 0);
    m_loadedWidths.resize(columns.size(), 0);
    for (std::size_t id = 0; id < columns.size(); ++id) {
        if (m_loadedWidths[id] > 0)
            columns[id].width = m_loadedWidths[id];
        // A negative width makes the column hidden.
        if (m_hiddenWidths[id] > 0)
            columns[id].width = -m_hiddenWidths[id];
    }
    m_table.RebuildHeader(columns);
    m_table.EnableColumnWidthResizing(true);
    m_table.EnableMouseMovingColumns(true);
    m_table.LockColumns(m_locked);
    m_table.ShowScrollbar(!m_scrollHidden);
    OnTableCreated();
    Redraw();
    SetTimer(kLiveTimer, kLivePeriodMs);
    return Wnd::OnCreate();
}

void GridWnd::OnSize(unsigned type, int cx, int cy)
{
    Wnd::OnSize(type, cx, cy);
    // A size message can arrive while the table does not exist yet, so its handle is checked
    // first.
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.MoveWindow(0, 0, cx, cy);
    KeepCentredWhileStyleEdited(this);
}

void GridWnd::OnSetFocus(Wnd* other)
{
    Wnd::OnSetFocus(other);
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.SetFocus();
}

// The timer and the feed are stopped before the consumer is told, so no live data is applied to a
// window that its module has let go of.
void GridWnd::OnDestroy()
{
    KillTimer(kLiveTimer);
    Unwatch();
    m_consumer.OnWindowDestroyed(this);
    Wnd::OnDestroy();
}

void GridWnd::PostNcDestroy()
{
    // The object has to come from new, and nothing may touch it after this call.
    delete this;
}

void GridWnd::OnTimer(unsigned id)
{
    if (id == kLiveTimer)
        ApplyLiveData();
    else
        Wnd::OnTimer(id);
}

// The order of the conditions matters: a batch that is not empty reaches OnLiveData even when
// there is no table, and the result only decides about the redraw. Testing the table first would
// lose data already taken from the feed.
void GridWnd::ApplyLiveData()
{
    GridLiveFeed::Batch batch = m_feed.Take();
    if (!batch.IsEmpty() && OnLiveData(batch) && IsWindow(m_table.GetSafeHwnd()))
        m_table.Redraw();
}

void GridWnd::WatchOnly(const std::vector<Asset>& assets)
{
    Unwatch();
    // The limit is set before registering, so that it already holds when the first trades arrive.
    m_feed.SetTradesKept(TradesKept());
    for (const Asset& asset : assets) {
        // An instrument without a provider, or one whose registration is refused, is left out of
        // m_watched. The list therefore names just the registrations that Unwatch has to undo.
        if (ProviderBase* provider = asset.GetProvider(); provider && provider->RegisterReceiver(&m_feed, asset))
            m_watched.push_back(asset);
    }
}

void GridWnd::Unwatch()
{
    // The list is emptied before the loop starts, so a repeated call finds nothing to unregister a
    // second time.
    for (const Asset& asset : std::exchange(m_watched, {}))
        if (ProviderBase* provider = asset.GetProvider())
            provider->UnregisterReceiver(&m_feed, asset);
}

void GridWnd::StopLive()
{
    // The timer keeps running, and a batch collected before this point can still be applied.
    Unwatch();
}

void GridWnd::Redraw()
{
    if (!IsWindow(m_table.GetSafeHwnd()))
        return;
    TakeParams();
    TableCtrl::Look look;
    // The table as a whole has one font and one background: the font comes from the odd rows, the
    // empty area behind the cells from the even ones.
    look.font = m_params.FontOf(GridLook::kOddRows);
    look.window = m_params.Colour(GridLook::kEvenRows, GridLook::kBackground);
    m_table.SetLook(look);
    m_table.Redraw();
}

// Works out the values that painting reads, so that drawing a cell needs no parameter checks. The
// fonts are capped before they are measured, which keeps the row height in step with what is
// drawn; the part needing the most height decides it for the whole table.
void GridWnd::TakeParams()
{
    const GridStyleLayout& layout = m_consumer.StyleLayout();
    const int stylePart = layout.StylePart();
    std::vector<Font> fonts(static_cast<std::size_t>(stylePart));
    m_rowHeight = CellText::kMinRowHeight;
    const int cap = m_table.GetFontCap();
    for (int part = 0; part < stylePart; ++part) {
        Font& font = fonts[static_cast<std::size_t>(part)];
        font = DrawnFontCap::Capped(m_params.FontOf(part), cap);
        m_rowHeight = std::max(m_rowHeight, CellText::RowHeightFor(font));
    }
    // The columns measure their numbers again in the new fonts (also when
    // the window's height caps them otherwise).
    if (fonts != m_fonts) {
        m_fonts = std::move(fonts);
        NumberWidths().Clear();
    }
    m_horizontalGrid = m_params.Get(stylePart, layout.horizontalGrid) != 0;
    m_verticalGrid = m_params.Get(stylePart, layout.verticalGrid) != 0;
    // A mode the kind does not have, such as 2 where there are two modes, is painted as rows.
    m_colouring = StyleValueRange::Choice(m_params.Get(stylePart, layout.colouring), layout.colouringModes)
                      .value_or(GridStyleLayout::kRows);
    m_gridPen = StyleValueRange::CheckedPen(Pen{m_params.Get(stylePart, layout.PenType()),
                                                m_params.Get(stylePart, layout.PenWidth()),
                                                m_params.Colour(stylePart, layout.PenColour())});
}

void GridWnd::OnPaintStart()
{
    TextTableHandler::OnPaintStart();
    // Taken again here because Params() lets callers change parameters without calling Redraw, and
    // the font cap may have changed as well.
    TakeParams();
}

int GridWnd::GetRowHeight(int)
{
    return m_rowHeight;
}

int GridWnd::ColouringMode() const
{
    return m_colouring;
}

// In column mode the place on screen counts, not the id, so the stripes stay in order after a
// column is moved. Column id 5 shown third has place 2 and takes the odd part; at place 3 it would
// take the even one. The trends mode goes by row here, like the rows mode.
int GridWnd::ElementPart(int row, int columnId) const
{
    if (ColouringMode() != GridStyleLayout::kColumns)
        return RowPart(row);
    // Past the last column lies the window's background, the even part's.
    const int place = columnId >= 0 ? ColumnIndex(columnId) : -1;
    return place >= 0 ? RowPart(place) : GridLook::kEvenRows;
}

const Font* GridWnd::PartFont(int part) const
{
    // The pointer leads into m_fonts and holds only until TakeParams replaces that vector, so it
    // must not be kept from one paint to the next.
    return part >= 0 && static_cast<std::size_t>(part) < m_fonts.size() ? &m_fonts[static_cast<std::size_t>(part)]
                                                                        : nullptr;
}

TextTableHandler::CellLook GridWnd::PartLook(int part) const
{
    return {m_params.Colour(part, GridLook::kFontColour), m_params.Colour(part, GridLook::kBackground), DT_RIGHT,
            PartFont(part)};
}

TextTableHandler::CellLook GridWnd::GetCellLook(int row, int columnId)
{
    return PartLook(ElementPart(row, columnId));
}

// The cells are drawn first, as their backgrounds would otherwise cover the lines. The height
// returned is the base handler's, with or without a grid.
int GridWnd::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    const int height = TextTableHandler::DrawRow(dc, row, rect);
    if ((!m_horizontalGrid && !m_verticalGrid) || m_gridPen.style == Pen::Null)
        return height;
    int right = rect.left;
    for (int i = 0; i < m_table.GetColumnCount(); ++i) {
        const int width = m_table.GetColumnWidth(i);
        if (width <= 0)
            continue;
        // The line takes the last pixel inside the column: widths 60 and 40 from a left edge of 0
        // put lines at 59 and 99. Hidden columns are skipped, as they would draw a second line at
        // the same place.
        right += width;
        if (m_verticalGrid)
            dc.DrawLine({right - 1, rect.top}, {right - 1, rect.bottom}, m_gridPen);
    }
    // Here right is the end of the last visible column, so the line does not run on into the empty
    // area.
    if (m_horizontalGrid)
        DrawBottomGridLine(dc, rect, right, m_gridPen);
    return height;
}

void GridWnd::OnClick(int row, CPoint point)
{
    TextTableHandler::OnClick(row, point);
    ForceActivate();
}

void GridWnd::ForceActivate()
{
    m_consumer.OnWindowActivated(this);
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, true, false);
    // Focus is set only when the table lacks it, which spares a needless focus change on each
    // click.
    if (IsWindow(m_table.GetSafeHwnd()) && Wnd::GetFocus() != &m_table)
        m_table.SetFocus();
}

void GridWnd::LockColumns(bool lock)
{
    // The flag is stored even without a table; OnCreate passes it on, and SaveState writes it.
    m_locked = lock;
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.LockColumns(lock);
}

void GridWnd::HideScroll(bool hide)
{
    m_scrollHidden = hide;
    if (IsWindow(m_table.GetSafeHwnd()))
        m_table.ShowScrollbar(!hide);
}

// Columns can be moved with the mouse, so a column's id says nothing about its place and the table
// has to be searched.
int GridWnd::ColumnIndex(int columnId) const
{
    for (int i = 0; i < m_table.GetColumnCount(); ++i)
        if (m_table.GetColumnId(i) == columnId)
            return i;
    return -1;
}

bool GridWnd::IsColumnVisible(int columnId) const
{
    if (columnId < 0 || columnId >= static_cast<int>(Columns().size()))
        return false;
    return HiddenWidth(columnId) == 0;
}

int GridWnd::HiddenWidth(int columnId) const
{
    const auto id = static_cast<std::size_t>(columnId);
    return columnId >= 0 && id < m_hiddenWidths.size() ? m_hiddenWidths[id] : 0;
}

// Hides a column by giving it width 0 and remembering the old width, which also marks it as
// hidden. A column 90 wide stores 90, and showing it again gives back 90 and clears the mark. A
// call that would change nothing returns early; otherwise hiding twice would replace the
// remembered width.
void GridWnd::ShowColumn(int columnId, bool show)
{
    const std::vector<TableColumnDescription> columns = Columns();
    if (columnId < 0 || columnId >= static_cast<int>(columns.size()) || IsColumnVisible(columnId) == show)
        return;
    // Before OnCreate or LoadState the list may still be empty.
    m_hiddenWidths.resize(columns.size(), 0);
    int& hidden = m_hiddenWidths[static_cast<std::size_t>(columnId)];
    const int index = ColumnIndex(columnId);
    if (show) {
        const int width = std::exchange(hidden, 0);
        if (index >= 0)
            m_table.SetColumnWidth(index, width, true);
    } else {
        // Without a table column, or with one whose width is 0, the default width is remembered
        // instead.
        hidden = index >= 0 && m_table.GetColumnUserWidth(index) > 0 ? m_table.GetColumnUserWidth(index)
                                                                     : columns[static_cast<std::size_t>(columnId)].width;
        if (index >= 0)
            m_table.SetColumnWidth(index, 0, true);
    }
}

// The id is compared with the one being drawn, so a preview already showing is not taken again.
// m_styleId stays untouched, which is what lets CancelPreviewStyle go back to it.
bool GridWnd::PreviewStyle(int styleId)
{
    if (styleId == GetStyleId())
        return false;
    m_previewStyleId = styleId;
    TakeStyleLook();
    return true;
}

void GridWnd::CancelPreviewStyle()
{
    if (m_previewStyleId) {
        m_previewStyleId.reset();
        TakeStyleLook();
    }
}

// The lookup also asks for the default style's type, so an id that belongs to another kind of
// style falls back to the default. The result is null when the module has no default style.
std::shared_ptr<StyleBase> GridWnd::GetStyle() const
{
    const std::shared_ptr<StyleBase> defaultStyle = m_consumer.DefaultStyle();
    std::shared_ptr<StyleBase> style;
    if (GetStyleId() != kDefaultStyleId && defaultStyle)
        style = StylesContainer::Instance().FindStyle(GetStyleId(), defaultStyle->GetType());
    return style ? style : defaultStyle;
}

std::shared_ptr<StyleBase> GridWnd::GetStyleWithParams() const
{
    const std::shared_ptr<StyleBase> style = GetStyle();
    const auto grid = std::dynamic_pointer_cast<GridStyle>(style);
    const auto overrides = m_params.Overrides();
    if (!grid || overrides.empty())
        return style;
    // Writing into a copy keeps the changes of this window out of the style that other windows may
    // use. Without changes the style itself is returned, so a caller must not treat the result as
    // its own.
    const auto copy = std::dynamic_pointer_cast<GridStyle>(grid->Copy());
    for (const auto& [key, value] : overrides)
        copy->SetLookValue(key.first, key.second, value);
    return copy;
}

void GridWnd::TakeStyleLook()
{
    const auto grid = std::dynamic_pointer_cast<GridStyle>(GetStyle());
    // A style that is missing or is not a GridStyle gives no look, and the module's default look
    // is used.
    m_params.SetLook(grid ? grid->Look() : m_consumer.DefaultLook());
    Redraw();
}

void GridWnd::ApplyPreviewStyle()
{
    // No redraw is needed, since the window has been drawn with the previewed style already.
    if (m_previewStyleId)
        m_styleId = *std::exchange(m_previewStyleId, std::nullopt);
}

void GridWnd::EnterEditStyleMode()
{
    m_editStyleMode = true;
    Redraw();
}

void GridWnd::LeaveEditStyleMode()
{
    m_editStyleMode = false;
}

bool GridWnd::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint /*point*/)
{
    // A null object also fails this cast and is refused. The object is owned by this call, so the
    // instrument must be used before returning.
    const auto* instrument = dynamic_cast<const DDDataSeriesAsset*>(object.get());
    if (!instrument || !TakesOneInstrument())
        return false;
    ShowAsset(instrument->GetAsset());
    m_consumer.RenameAfterInstrument(*this);
    return true;
}

void GridWnd::SaveState(Settings& node) const
{
    node[L"WindowId"] = GetWindowId();
    // The committed id is saved, so a preview still open does not get into the file.
    node[L"StyleId"] = m_styleId;
    node[L"StyleGuid"] = m_styleId != kDefaultStyleId ? StylesContainer::Instance().GetStyleGuid(m_styleId) : L"";
    node[L"LockColumns"] = m_locked;
    node[L"HideScroll"] = m_scrollHidden;
    Settings& columns = node[L"Columns"];
    const std::vector<TableColumnDescription> descriptions = Columns();
    for (int id = 0; id < static_cast<int>(descriptions.size()); ++id) {
        const int index = ColumnIndex(id);
        const bool visible = IsColumnVisible(id);
        const int width = !visible ? HiddenWidth(id)
                          : index >= 0 ? m_table.GetColumnUserWidth(index)
                                       : descriptions[static_cast<std::size_t>(id)].width;
        // A hidden column keeps its width as a negative number.
        columns[L"Width" + std::to_wstring(id)] = visible ? width : -width;
    }
    m_params.Save(node);
}

// Keys the file lacks leave the lock, scroll and style as they are. The widths, the lock and the
// scroll setting are only stored here and reach the table in OnCreate, so the state has to be
// loaded before the window is created.
bool GridWnd::LoadState(const Settings& node, std::wstring&)
{
    if (node.Exists(L"WindowId"))
        RestoreWindowId(static_cast<unsigned>(node[L"WindowId"]));
    if (node.Exists(L"StyleId") || node.Exists(L"StyleNamed")) {
        m_styleId = StyleIdFromFile(node);
        TakeStyleLook();
    }
    if (node.Exists(L"LockColumns"))
        m_locked = static_cast<bool>(node[L"LockColumns"]);
    if (node.Exists(L"HideScroll"))
        m_scrollHidden = static_cast<bool>(node[L"HideScroll"]);
    const std::vector<TableColumnDescription> descriptions = Columns();
    m_hiddenWidths.assign(descriptions.size(), 0);
    m_loadedWidths.assign(descriptions.size(), 0);
    if (node.Exists(L"Columns")) {
        const Settings& columns = node[L"Columns"];
        for (std::size_t id = 0; id < descriptions.size(); ++id) {
            const std::wstring key = L"Width" + std::to_wstring(id);
            if (!columns.Exists(key))
                continue;
            // 5000 becomes 2000, and -80 goes to the hidden widths as 80. A stored 0 leaves the
            // default width. Clamping first also keeps std::abs away from the lowest int, whose
            // absolute value would overflow.
            const int width = std::clamp(static_cast<int>(columns[key]), -kMaxColumnWidth, kMaxColumnWidth);
            (width < 0 ? m_hiddenWidths[id] : m_loadedWidths[id]) = std::abs(width);
        }
    }
    // The last visible column stays: a file hiding all shows them all.
    if (std::ranges::all_of(m_hiddenWidths, [](int width) { return width > 0; }))
        m_hiddenWidths.assign(descriptions.size(), 0);
    // Read last, so that the window's own parameters come on top of the look taken from its style
    // above.
    m_params.Load(node, {m_consumer.GetModuleName(), L"Okno \"" + m_name + L"\""},
                  [this](int part, int param, int value) { return FromEarlierNumbering(part, param, value); });
    return true;
}

bool GridWnd::SaveToFile(const std::wstring& path, bool embedStyles) const
{
    Settings tree;
    SaveState(tree);
    // A style that can no longer be found is not embedded; the file then has just its id and GUID
    // entry.
    if (const auto named = m_styleId != kDefaultStyleId ? StylesContainer::Instance().FindStyle(m_styleId) : nullptr;
        named && embedStyles)
        StyleBase::SafeSerialize(named, tree[L"StyleNamed"]);
    return tree.SaveToFile(path, RootName());
}

int GridWnd::FromEarlierNumbering(int part, int param, int value) const
{
    // Only the colouring mode changed meaning: it told trends (2) from
    // anything else, which painted rows.
    const GridStyleLayout& layout = m_consumer.StyleLayout();
    if (part != layout.StylePart() || param != layout.colouring)
        return value;
    PluginBase::LogInfo(m_consumer.GetModuleName(), L"GridWnd::LoadState", __LINE__,
                        L"Okno \"" + m_name + L"\": parametry wyświetlania w dawnej numeracji, przeniesione do obecnej");
    // With three modes 2 stays 2 and 1 becomes 0; with two modes 2 becomes 0 as well.
    return value == GridStyleLayout::kTrends && layout.colouringModes > GridStyleLayout::kTrends ? value
                                                                                              : GridStyleLayout::kRows;
}

int GridWnd::StyleIdFromFile(const Settings& node) const
{
    StylesContainer& container = StylesContainer::Instance();
    const std::shared_ptr<StyleBase> defaultStyle = m_consumer.DefaultStyle();
    const StyleType type = defaultStyle ? defaultStyle->GetType() : nullptr;
    const int stored = node.Exists(L"StyleId") ? static_cast<int>(node[L"StyleId"]) : kDefaultStyleId;
    // The GUID goes before the number, because the same number may belong to a different style
    // here. The second lookup makes sure the style found is of this window's kind.
    if (const std::wstring guid = node.Exists(L"StyleGuid") ? static_cast<std::wstring>(node[L"StyleGuid"]) : L"";
        !guid.empty())
        if (const int found = container.FindStyle(guid); found != 0 && container.FindStyle(found, type))
            return found;
    if (stored == kDefaultStyleId || container.FindStyle(stored, type))
        return stored;
    if (node.Exists(L"StyleNamed"))
        if (const auto carried = StyleBase::LoadStyle(node[L"StyleNamed"]); carried && carried->IsKindOf(type))
            return container.AddStyle(carried);
    PluginBase::LogWarning(m_consumer.GetModuleName(), L"GridWnd::LoadState", __LINE__,
                           L"Okno \"" + m_name + L"\": brak stylu " + std::to_wstring(stored) +
                               L" tego rodzaju, okno bierze styl domyślny");
    return kDefaultStyleId;
}

void GridWnd::SaveInstrument(Settings& node, const Asset& asset)
{
    node[L"Provider"] = GridAssets::ProviderName(asset);
    node[L"Ticker"] = asset.GetShortName();
}

// The asset is written only on success, so after a failure the caller still has its earlier
// instrument and a reason to show.
bool GridWnd::LoadInstrument(const Settings& node, Asset& asset, std::wstring& error)
{
    if (!node.Exists(L"Provider") || !node.Exists(L"Ticker")) {
        error = L"brak instrumentu";
        return false;
    }
    const std::wstring provider = static_cast<std::wstring>(node[L"Provider"]);
    const std::wstring ticker = static_cast<std::wstring>(node[L"Ticker"]);
    const std::optional<Asset> found = GridAssets::Find(provider, ticker);
    if (!found) {
        error = L"brak instrumentu \"" + ticker + L"\" u dostawcy \"" + provider + L"\"";
        return false;
    }
    asset = *found;
    return true;
}
