/*
 * Lays out the group in one pass driven by PlaceOwnControls: BeforeCalcSize copies the visible
 * controls into entries of m_layout, CalcDynamicSize gives them rectangles relative to the group,
 * ReduceTo or Extend fits them to the ribbon, AdjustBorders moves them to the origin, and
 * AfterCalcSize publishes the places and drops m_layout. Position decides the place: the first
 * four entries go into columns, the fifth under the fourth, the rest into a row below the fifth.
 * Style and size change in the entries only, not in the controls.
 */
#include "ribbon/RibbonGroupAlertParameters.h"

#include "platform/kit/ControlGallery.h"

#include <algorithm>

namespace {

constexpr int kEdge = 2;
constexpr int kGroupGap = 6;
// The group's height without its caption and frame.
constexpr int kFrameHeight = 9;
// The ribbon gives the group's rectangle this much more width and less height.
constexpr int kRectExtraWidth = 5;
constexpr int kRectHeightCut = 7;
// Content this narrow is not squeezed any further.
constexpr int kNarrowestContent = 16;
// The kit's wrap-row flag: the control starts a new column.
constexpr unsigned kFlagWrapRow = 0x80;
// The first two controls always keep their size.
constexpr std::size_t kFixedEntries = 2;

bool IsGallery(const Control* control)
{
    return control->GetType() == ControlType::Gallery;
}

// Only buttons change their look with the style; edits, check boxes and
// galleries keep their size.
bool IsReducible(const Control* control)
{
    const ControlType type = control->GetType();
    return type == ControlType::Button || type == ControlType::Popup || type == ControlType::SplitButtonPopup ||
           type == ControlType::ButtonPopup;
}

CRect Placed(int left, int top, CSize size)
{
    return {left, top, left + size.cx, top + size.cy};
}

} // namespace

void RibbonGroupAlertParameters::BeforeCalcSize(const Metrics& metrics)
{
    m_layout = std::make_unique<Layout>();
    m_layout->metrics = metrics;
    // Taken anew in each pass, because ReduceMinimumWidth lowers it.
    m_minimumWidth = m_configuredMinimumWidth;
    const Controls& controls = GetControls();
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        Entry entry;
        entry.control = control;
        entry.style = control->GetStyle();
        // Automatic is settled before measuring, since ReduceStyles compares definite styles.
        // Without a hasLargeIcon callback the small form is taken.
        if (!IsGallery(control) && entry.style == ControlStyle::Automatic)
            entry.style = metrics.hasLargeIcon && metrics.hasLargeIcon(*control) ? ControlStyle::IconAndCaptionBelow
                                                                                 : ControlStyle::IconAndCaption;
        entry.size = metrics.measure(*control, entry.style);
        entry.beginGroup = control->GetBeginGroup();
        entry.newColumn = entry.beginGroup || (control->GetFlags() & kFlagWrapRow) != 0;
        m_layout->entries.push_back(entry);
    }
}

int RibbonGroupAlertParameters::UsableHeight() const
{
    return m_layout->metrics.groupHeight - m_layout->metrics.captionHeight - kFrameHeight;
}

void RibbonGroupAlertParameters::PlaceColumns(int& right)
{
    std::vector<Entry>& entries = m_layout->entries;
    const int usable = UsableHeight();
    int x = kEdge;
    for (std::size_t i = 0; i < entries.size() && i < 4; ++i) {
        Entry& entry = entries[i];
        const CRect* above = i > 0 ? &entries[i - 1].rect : nullptr;
        // A control is stacked under the previous one while it fits: with 69 usable and buttons 22
        // high, three end at 22, 44 and 66, and a fourth would end at 88, so it opens a new
        // column.
        const bool newColumn = !above || entry.newColumn || entry.style == ControlStyle::IconAndCaptionBelow ||
                               above->bottom + entry.size.cy > usable;
        if (newColumn) {
            // The right edge is the widest so far, so the new column clears all earlier controls,
            // not just the previous one.
            if (above)
                x = right;
            if (entry.beginGroup && i > 0)
                x += kGroupGap;
            entry.rect = Placed(x, 0, entry.size);
        } else {
            entry.rect = Placed(x, above->bottom, entry.size);
        }
        right = std::max(right, entry.rect.right);
    }
}

int RibbonGroupAlertParameters::CalcDynamicSize()
{
    if (!m_layout)
        return m_minimumWidth;
    std::vector<Entry>& entries = m_layout->entries;
    int right = kEdge;
    PlaceColumns(right);
    if (entries.size() > 4) {
        const CRect& fourth = entries[3].rect;
        entries[4].rect = Placed(fourth.left, fourth.bottom, entries[4].size);
        right = std::max(right, entries[4].rect.right);
    }
    for (std::size_t i = 5; i < entries.size(); ++i) {
        const CRect& fifth = entries[4].rect;
        const CRect& before = entries[i - 1].rect;
        // The row advances by a fixed step, so narrow items line up; an item too wide for the step
        // pushes the next one further right.
        const int left = i == 5 ? fifth.left : std::max(before.left + kRowItemSpacing, before.right + kRowItemGap);
        entries[i].rect = Placed(left, fifth.bottom, entries[i].size);
        right = std::max(right, entries[i].rect.right);
    }
    // Kept apart from the returned width, which the minimum may raise; Reduce and AdjustBorders
    // compare the two.
    m_layout->computedWidth = right + kEdge;
    return std::max(m_layout->computedWidth, m_minimumWidth);
}

int RibbonGroupAlertParameters::ContentWidth() const
{
    return m_layout->computedWidth;
}

bool RibbonGroupAlertParameters::Reduce(int level, int widthWanted)
{
    if (!m_layout)
        return false;
    CalcDynamicSize();
    // While the minimum is wider than the content, smaller controls would not narrow the group, so
    // only the minimum is lowered, and that at level 2 alone.
    if (m_minimumWidth > ContentWidth())
        return ReduceMinimumWidth(level, widthWanted);
    return ReduceStyles(level);
}

bool RibbonGroupAlertParameters::ReduceMinimumWidth(int level, int widthWanted)
{
    const int content = ContentWidth();
    if (level != 2 || content <= kNarrowestContent || widthWanted <= 0)
        return false;
    // With a minimum of 200 and content of 150, a wish for 30 gives 170 and a wish for 80 stops at
    // 150.
    m_minimumWidth = std::max(m_minimumWidth - widthWanted, content);
    return true;
}

bool RibbonGroupAlertParameters::ReduceStyles(int level)
{
    // Large buttons become stacked small ones at the lower levels, small
    // ones lose their captions at level 2: one column's run at a time, from
    // the last control back.
    const ControlStyle from = level < 2 ? ControlStyle::IconAndCaptionBelow : ControlStyle::IconAndCaption;
    const ControlStyle to = level < 2 ? ControlStyle::IconAndCaption : ControlStyle::Icon;
    const int buttonHeight = std::max(1, m_layout->metrics.buttonHeight);
    // At least 1, so that a very low group still reduces one control at a time.
    const std::size_t perColumn = static_cast<std::size_t>(std::max(1, UsableHeight() / buttonHeight));
    std::vector<Entry>& entries = m_layout->entries;
    std::size_t reduced = 0;
    for (std::size_t i = entries.size(); i > kFixedEntries && reduced < perColumn; --i) {
        Entry& entry = entries[i - 1];
        // Controls that do not qualify are skipped until the first match from the end; after that
        // the first one that does not qualify ends the run.
        if (!IsReducible(entry.control) || entry.style != from) {
            if (reduced > 0)
                break;
            continue;
        }
        entry.style = to;
        entry.size = m_layout->metrics.measure(*entry.control, to);
        ++reduced;
    }
    if (reduced > 0)
        CalcDynamicSize();
    return reduced > 0;
}

int RibbonGroupAlertParameters::ReduceTo(int level, int target)
{
    int width = CalcDynamicSize();
    // Each successful step lowers the minimum or shrinks a control, so the loop ends. Lower levels
    // are exhausted first, and the result may stay above the target.
    for (int current = 0; current <= level; ++current)
        while (width > target && Reduce(current, width - target))
            width = CalcDynamicSize();
    return width;
}

int RibbonGroupAlertParameters::Extend(int offered)
{
    if (!m_layout)
        return 0;
    std::vector<Entry>& entries = m_layout->entries;
    auto last = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& entry) {
        const auto* gallery = dynamic_cast<const ControlGallery*>(entry.control);
        return gallery && gallery->IsResizableHorizontally();
    });
    if (last == entries.rend())
        return 0;
    const auto& gallery = static_cast<const ControlGallery&>(*last->control);
    const int itemWidth = gallery.GetItems() ? gallery.GetItems()->GetItemSize().cx : 0;
    if (itemWidth <= 0 || offered < itemWidth)
        return 0;
    // The kit's galleries draw no border of their own: all items is the most.
    const int widest = itemWidth * gallery.GetItems()->GetItemCount();
    // Grows by whole items up to the full set: with items 30 wide, an offer of 100 allows 90, but
    // a gallery at 180 out of 240 gets 60. A gallery already past the full set gives a negative
    // value, refused below.
    const int grow = std::min(itemWidth * (offered / itemWidth), widest - last->size.cx);
    if (grow < itemWidth)
        return 0;
    last->size.cx += grow;
    CalcDynamicSize();
    return grow;
}

void RibbonGroupAlertParameters::AdjustBorders(int width, int x, int y)
{
    if (!m_layout)
        return;
    const int computed = m_layout->computedWidth;
    // Centres only when the group is exactly at its minimum: content of 150 in 200 is shifted by
    // 25 plus the edge.
    const bool centred = m_centering && computed < m_minimumWidth && width == m_minimumWidth;
    const int offset = centred ? (m_minimumWidth - computed) / 2 + kEdge : kEdge;
    const int contentHeight = m_layout->metrics.groupHeight - m_layout->metrics.captionHeight;
    for (Entry& entry : m_layout->entries) {
        // Shifts the rectangles in place, so this may run once, after the last CalcDynamicSize,
        // which would set them back to group coordinates.
        entry.rect.left += x + offset;
        entry.rect.right += x + offset;
        entry.rect.top += y + kEdge;
        entry.rect.bottom += y + kEdge;
        entry.borderRect = {entry.rect.left, y, entry.rect.right, y + contentHeight};
    }
    m_groupRect = {x, y, x + width + kRectExtraWidth, y + m_layout->metrics.groupHeight - kRectHeightCut};
}

void RibbonGroupAlertParameters::AfterCalcSize()
{
    if (!m_layout)
        return;
    m_places.clear();
    m_borderRects.clear();
    for (const Entry& entry : m_layout->entries) {
        m_places.push_back({entry.control, entry.rect, entry.style == ControlStyle::IconAndCaptionBelow});
        m_borderRects.push_back(entry.borderRect);
    }
    // Without the layout Reduce and Extend refuse, and CalcDynamicSize returns just the minimum
    // width.
    m_layout.reset();
}

int RibbonGroupAlertParameters::PlaceOwnControls(const RibbonGroupMetrics& metrics, CPoint origin,
                                                 std::vector<ControlPlace>& places)
{
    BeforeCalcSize(metrics);
    int width = CalcDynamicSize();
    // Reducing takes precedence; an offer of width counts only when no reduction is asked for.
    if (metrics.reduceLevel >= 0 && metrics.widthWanted > 0)
        width = ReduceTo(metrics.reduceLevel, width - metrics.widthWanted);
    else if (metrics.widthOffered > 0 && Extend(metrics.widthOffered) > 0)
        width = CalcDynamicSize();
    AdjustBorders(width, origin.x, origin.y);
    AfterCalcSize();
    places.insert(places.end(), m_places.begin(), m_places.end());
    // This is wider than the computed width by kRectExtraWidth: 200 is reported as 205.
    return m_groupRect.Width();
}
