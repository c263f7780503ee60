/*
 * Lays out a tab's visible groups and searches for the fits that bring its right edge within the
 * area. Calc keeps one Fit for each group, by its index in the tab; a step changes a Fit, has
 * PlaceGroups lay out the whole tab again and compares the right edge it answers with the area's.
 * PlaceGroups refills m_groups and m_controls, so they hold the latest trial, and RowsOf and
 * NextToIconOnly read that trial to choose the next change. Whoever rejects a trial has to restore
 * the Fit, and the tab has to be placed again before the lists match it.
 */
#include "platform/kit/RibbonGroupsLayout.h"

#include "platform/kit/ImageManager.h"
#include "platform/kit/RibbonTab.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int GroupPadding = 4;
constexpr int DefaultGalleryWidth = 160;

bool IsDropDown(const Control& control)
{
    const ControlType type = control.GetType();
    return type == ControlType::Popup || type == ControlType::SplitButtonPopup || type == ControlType::ButtonPopup;
}

// Marks and fields need their captions for an icon to stand in.
bool IconOnlyAllowed(const Control& control)
{
    switch (control.GetType()) {
    case ControlType::CheckBox:
    case ControlType::RadioButton:
    case ControlType::Edit:
    case ControlType::ComboBox:
    case ControlType::Label: return false;
    default: return true;
    }
}

// One control with the flag is enough for the whole group, even when that control is hidden.
bool IsNarrowedLast(const RibbonTabGroup& group)
{
    const Controls& controls = group.GetControls();
    for (int i = 0; i < controls.GetCount(); ++i)
        if (controls.GetAt(i)->GetFlags() & RibbonGroupsLayout::kEndsModeFlag)
            return true;
    return false;
}

} // namespace

// Without an image manager no control has an icon: Automatic controls then stay small and
// CanBeIconOnly refuses them all.
bool RibbonGroupsLayout::HasIcon(const Control& control, int size) const
{
    return m_images && m_images->GetIconImage(static_cast<unsigned>(control.GetIconId()), size);
}

RibbonGroupMetrics RibbonGroupsLayout::Metrics(int groupHeight, const Fit& fit)
{
    RibbonGroupMetrics metrics;
    metrics.reduceLevel = fit.reduceLevel;
    metrics.widthWanted = fit.widthWanted;
    metrics.widthOffered = fit.widthOffered;
    metrics.groupHeight = groupHeight;
    metrics.captionHeight = CaptionHeight;
    metrics.buttonHeight = RowHeight;
    const int contentHeight = groupHeight - CaptionHeight;
    // Both callbacks hold this layout's pointer, so the metrics must not be used after the layout
    // is gone.
    metrics.measure = [this, contentHeight](const Control& control, ControlStyle style) {
        PaintManager& painter = PaintManager::Get();
        // A gallery is asked for before the style, since it has the content height and its own
        // width whatever style is passed.
        if (control.GetType() == ControlType::Gallery)
            return CSize{control.GetWidth() > 0 ? control.GetWidth() : DefaultGalleryWidth, contentHeight};
        if (style == ControlStyle::IconAndCaptionBelow)
            return CSize{painter.LargeControlWidth(m_graphics, control), contentHeight};
        if (style == ControlStyle::Icon)
            return CSize{RowHeight, RowHeight};
        return CSize{painter.SmallControlWidth(m_graphics, control, HasIcon(control, 16)), RowHeight};
    };
    metrics.hasLargeIcon = [this](const Control& control) { return HasIcon(control, 32); };
    return metrics;
}

void RibbonGroupsLayout::Calc(const RibbonTab& tab, const CRect& area)
{
    std::vector<Fit> fits(static_cast<std::size_t>(tab.GetGroupCount()));
    // The groups are placed even in an empty area, so the lists match the tab; only the fitting is
    // left out.
    int right = PlaceGroups(tab, area, fits);
    if (area.IsRectEmpty())
        return;
    // Narrowing: every level of the last group first, then the one before.
    for (int level = 0; level <= 2 && right > area.right; ++level) {
        for (std::size_t i = fits.size(); i-- > 0 && right > area.right;) {
            const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(i));
            if (!group.IsVisible() || !group.PlacesOwnControls())
                continue;
            fits[i].reduceLevel = level;
            // The wanted width adds up over the levels, since a placing is given the whole Fit and
            // not just the last change: 30 too wide at level 0 and still 10 too wide at level 1
            // makes 40.
            fits[i].widthWanted += right - area.right;
            right = PlaceGroups(tab, area, fits);
        }
    }
    // Then the groups the ribbon places, when the others gave all they could.
    right = ReducePlainGroups(tab, area, fits, right);
    if (right >= area.right)
        return;
    for (std::size_t i = fits.size(); i-- > 0;) {
        const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(i));
        if (!group.IsVisible() || !group.PlacesOwnControls())
            continue;
        // The last group is offered the free width first and the one before it what then remains:
        // with 40 free and 25 taken, the next offer is 15. An offer stays in its Fit, so the group
        // is asked the same way when later trials place it again.
        fits[i].widthOffered = area.right - right;
        const int extended = PlaceGroups(tab, area, fits);
        if (extended > right) {
            right = extended;
            if (right >= area.right)
                return;
        }
    }
}

int RibbonGroupsLayout::ReducePlainGroups(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, int right)
{
    const std::vector<std::size_t> order = NarrowingOrder(tab);
    // Large controls become small ones first: every caption stays.
    for (std::size_t i = 0; i < order.size() && right > area.right; ++i) {
        // Level 0 makes a difference only to groups in columns, as PlaceRows has no large
        // controls. The groups later in the order stay large once the tab fits.
        fits[order[i]].reduceLevel = 0;
        right = PlaceGroups(tab, area, fits);
    }
    for (std::size_t i = 0; i < order.size() && right > area.right; ++i)
        if (tab.GetGroup(static_cast<int>(order[i]))->GetControlsGrouping())
            right = WrapRows(tab, area, fits, order[i], right);
    // Captions go in the groups' turns, icons' first. Fields keep theirs
    // longest (a box shows what it holds, a font or a size, and its tooltip
    // names it); a field's caption gone may make a row of icons the widest,
    // so the icons are asked again.
    for (int before = std::numeric_limits<int>::max(); right > area.right && right < before;) {
        // A further pass needs a right edge below the one this pass began with, so a pass that
        // gains nothing ends the loop. With the area ending at 500, going from 520 to 505 earns
        // another pass, and staying at 505 stops it.
        before = right;
        for (std::size_t i = 0; i < order.size() && right > area.right; ++i) {
            if (tab.GetGroup(static_cast<int>(order[i]))->GetControlsGrouping()) {
                right = NarrowRows(tab, area, fits, order[i], right, false);
            } else {
                // A group in columns gives all the captions it can at once. Setting the level
                // again in a later pass changes nothing.
                fits[order[i]].reduceLevel = 1;
                right = PlaceGroups(tab, area, fits);
            }
        }
        for (std::size_t i = 0; i < order.size() && right > area.right; ++i)
            if (tab.GetGroup(static_cast<int>(order[i]))->GetControlsGrouping())
                right = NarrowRows(tab, area, fits, order[i], right, true);
    }
    GiveCaptionsBack(tab, area, fits, order);
    // GiveCaptionsBack may end on a trial it rejected, so the lists are built once more from the
    // fits that were kept.
    return PlaceGroups(tab, area, fits);
}

void RibbonGroupsLayout::GiveCaptionsBack(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits,
                                          const std::vector<std::size_t>& order)
{
    // Asking places the whole tab again, so the Fit has to be changed before the call and put back
    // after a refusal.
    const auto inArea = [&] { return PlaceGroups(tab, area, fits) <= area.right; };
    for (const bool fields : {false, true}) {
        // The narrowing order is walked backwards: the group that was narrowed last is the first
        // to get captions back.
        for (auto i = order.rbegin(); i != order.rend(); ++i) {
            Fit& fit = fits[*i];
            if (!fields && fit.reduceLevel == 1) {
                fit.reduceLevel = 0;
                if (!inArea()) {
                    fit.reduceLevel = 1;
                    // The captions that end a mode go last, so none comes
                    // back while they are gone.
                    if (IsNarrowedLast(*tab.GetGroup(static_cast<int>(*i))))
                        return;
                }
            }
            // Counting down keeps the lower indexes valid when an entry is erased, and putting a
            // refused control back at `c` keeps the order in which captions were given.
            for (std::size_t c = fit.iconOnly.size(); c-- > 0;) {
                const Control* control = fit.iconOnly[c];
                if (PaintManager::IsField(*control) != fields)
                    continue;
                fit.iconOnly.erase(fit.iconOnly.begin() + static_cast<std::ptrdiff_t>(c));
                if (!inArea())
                    fit.iconOnly.insert(fit.iconOnly.begin() + static_cast<std::ptrdiff_t>(c), control);
            }
        }
    }
}

std::vector<std::size_t> RibbonGroupsLayout::NarrowingOrder(const RibbonTab& tab)
{
    // A group that ends a mode gets the highest possible turn and so sorts behind the groups with
    // a lower one.
    const auto turn = [&tab](std::size_t i) {
        const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(i));
        return IsNarrowedLast(group) ? std::numeric_limits<int>::max() : group.GetNarrowingTurn();
    };
    std::vector<std::size_t> order;
    // Indexes are collected from the last group to the first and the sort is stable, so groups of
    // equal turn narrow from the right: turns 0, 0, 1 give the order 1, 0, 2.
    for (std::size_t i = static_cast<std::size_t>(tab.GetGroupCount()); i-- > 0;) {
        const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(i));
        if (group.IsVisible() && !group.PlacesOwnControls())
            order.push_back(i);
    }
    std::ranges::stable_sort(order, {}, turn);
    return order;
}

int RibbonGroupsLayout::WrapRows(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, std::size_t index,
                                 int right)
{
    const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(index));
    // A run splits before any of its controls but its first.
    std::vector<const Control*> splits;
    const Controls& controls = group.GetControls();
    bool first = true;
    for (int i = 0; i < controls.GetCount(); ++i) {
        const Control* control = controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        // A begin-group control breaks the row by itself wherever a row is free, so a split there
        // would add nothing.
        if (!first && !control->GetBeginGroup())
            splits.push_back(control);
        first = false;
    }
    // The narrowest tab, then the evenest rows; one split is tried before
    // two, so that a tie keeps the fewer rows, and later splits first, so
    // that it keeps the upper rows full.
    const auto score = [this, &group](int placed) {
        // Squares favour even rows at equal total width: 100 and 60 give 13600, 80 and 80 give
        // 12800. RowsOf reads the latest placing, so the score has to be taken before the next
        // trial.
        long long squares = 0;
        for (const Row& row : RowsOf(group))
            squares += static_cast<long long>(row.width) * row.width;
        return std::pair{placed, squares};
    };
    std::vector<const Control*> best;
    // The lists still hold the layout that gave `right`, so this scores the unsplit group. A split
    // wins by a lower right edge, or at the same edge by a lower sum of squares, as when the
    // caption sets the group's width.
    auto bestScore = score(right);
    const auto tryStarts = [&](std::vector<const Control*> starts) {
        fits[index].rowStarts = starts;
        const auto placed = score(PlaceGroups(tab, area, fits));
        if (placed < bestScore) {
            bestScore = placed;
            best = std::move(starts);
        }
    };
    for (std::size_t a = splits.size(); a-- > 0;)
        tryStarts({splits[a]});
    // Three rows have two breaks, so pairs are enough. Each trial lays out the whole tab: 6 split
    // places cost 6 single and 15 paired trials.
    for (std::size_t b = splits.size(); b-- > 0;)
        for (std::size_t a = b; a-- > 0;)
            tryStarts({splits[a], splits[b]});
    // `best` is empty when no split won, which leaves the group unsplit. The lists still show the
    // last trial, so the tab is placed again.
    fits[index].rowStarts = best;
    return PlaceGroups(tab, area, fits);
}

int RibbonGroupsLayout::NarrowRows(const RibbonTab& tab, const CRect& area, std::vector<Fit>& fits, std::size_t index,
                                   int right, bool fields)
{
    const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(index));
    // A caption given up without narrowing the tab comes back.
    std::size_t kept = fits[index].iconOnly.size();
    int narrowest = right;
    while (right > area.right) {
        const Control* next = NextToIconOnly(group, fits[index], fields);
        if (!next)
            break;
        fits[index].iconOnly.push_back(next);
        right = PlaceGroups(tab, area, fits);
        // One step may gain nothing by itself: of two rows 120 wide, narrowing one leaves the
        // group at 120 until the other follows. The loop therefore goes on, and `kept` marks the
        // last step that did gain.
        if (right < narrowest) {
            narrowest = right;
            kept = fits[index].iconOnly.size();
        }
    }
    if (kept == fits[index].iconOnly.size())
        return right;
    // The captions given after the last gain return. They are at the end of the list, so cutting
    // it to `kept` restores just those.
    fits[index].iconOnly.resize(kept);
    return PlaceGroups(tab, area, fits);
}

const Control* RibbonGroupsLayout::NextToIconOnly(const RibbonTabGroup& group, const Fit& fit, bool fields) const
{
    const auto placed = std::ranges::find(m_groups, &group, &GroupPlace::group);
    const std::vector<Row> rows = RowsOf(group);
    // An unplaced group has no rows either, so this return also keeps `placed` from being
    // dereferenced at the end of m_groups.
    if (rows.empty())
        return nullptr;
    // The widest row sets the group's width; the last of equals is taken.
    int widestTop = rows.front().top;
    int widest = -1;
    for (const Row& row : rows) {
        if (row.width >= widest) {
            widest = row.width;
            widestTop = row.top;
        }
    }
    // Only the widest row is searched, from its right end. When none of its controls can give a
    // caption the answer is null, even if other rows still could, for narrowing those would not
    // narrow the group.
    for (std::size_t c = placed->endControl; c-- > placed->firstControl;) {
        const ControlPlace& place = m_controls[c];
        if (place.rect.top == widestTop && !IsIconOnly(*place.control, fit) &&
            (fields ? PaintManager::IsField(*place.control) : CanBeIconOnly(*place.control)))
            return place.control;
    }
    return nullptr;
}

std::vector<RibbonGroupsLayout::Row> RibbonGroupsLayout::RowsOf(const RibbonTabGroup& group) const
{
    std::vector<Row> rows;
    const auto placed = std::ranges::find(m_groups, &group, &GroupPlace::group);
    if (placed == m_groups.end())
        return rows;
    // Rows are told apart by their tops.
    for (std::size_t c = placed->firstControl; c < placed->endControl;) {
        const int top = m_controls[c].rect.top;
        const int left = m_controls[c].rect.left;
        // This relies on PlaceRows adding a row's controls one after another with the same top.
        // The width runs from the first left to the last right edge, so segment gaps count.
        while (c + 1 < placed->endControl && m_controls[c + 1].rect.top == top)
            ++c;
        rows.push_back({top, m_controls[c].rect.right - left});
        ++c;
    }
    return rows;
}

int RibbonGroupsLayout::PlaceGroups(const RibbonTab& tab, const CRect& area, const std::vector<Fit>& fits)
{
    // Both lists are emptied together because the groups hold index ranges into m_controls.
    m_groups.clear();
    m_controls.clear();
    PaintManager& painter = PaintManager::Get();
    const int top = area.top + 3;
    const int bottom = area.bottom - 2;
    int x = area.left + 2;
    for (int i = 0; i < tab.GetGroupCount(); ++i) {
        RibbonTabGroup& group = *tab.GetGroup(i);
        if (!group.IsVisible())
            continue;
        const Fit& fit = fits[static_cast<std::size_t>(i)];
        const std::size_t firstControl = m_controls.size();
        // A negative width means that the ribbon places the controls. Any other is the group's own
        // width, and what the group added to m_controls becomes its range.
        const int ownWidth = group.PlaceOwnControls(Metrics(bottom - top, fit), {x, top}, m_controls);
        if (ownWidth >= 0) {
            m_groups.push_back({&group, {x, top, x + ownWidth, bottom}, firstControl, m_controls.size()});
            x += ownWidth;
            continue;
        }
        const int contentRight = PlaceControls(group, x + GroupPadding, top, bottom - CaptionHeight, fit);
        const int contentWidth = contentRight - x;
        // The caption's text plus 16 is the least width. With content 60 wide from `x` and text 90
        // wide, the width is max(64, 106) = 106 and the controls shift by (106 - 60 - 4) / 2 = 21.
        const int width = std::max(contentWidth + GroupPadding, painter.TextWidth(m_graphics, group.GetCaption()) + 16);
        // Content narrower than the caption is centred under it.
        const int shift = (width - contentWidth - GroupPadding) / 2;
        for (std::size_t c = firstControl; c < m_controls.size(); ++c) {
            m_controls[c].rect.left += shift;
            m_controls[c].rect.right += shift;
        }
        m_groups.push_back({&group, {x, top, x + width, bottom}, firstControl, m_controls.size()});
        x += width;
    }
    return x;
}

int RibbonGroupsLayout::PlaceControls(const RibbonTabGroup& group, int left, int top, int bottom, const Fit& fit)
{
    if (group.GetControlsGrouping())
        return PlaceRows(group, left, top, bottom, fit);
    PaintManager& painter = PaintManager::Get();
    const Controls& controls = group.GetControls();
    int x = left;
    int row = 0;
    int columnWidth = 0;
    // Ending an empty column moves nothing, as its width is 0, so it may be ended before a large
    // control and again after it.
    const auto endColumn = [&] {
        x += columnWidth;
        row = 0;
        columnWidth = 0;
    };
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        const bool gallery = control->GetType() == ControlType::Gallery;
        // Any level from 0 up makes large controls small; galleries keep their width and the full
        // height at every level.
        const bool large = fit.reduceLevel < 0 && (control->GetStyle() == ControlStyle::IconAndCaptionBelow ||
                                               (control->GetStyle() == ControlStyle::Automatic && HasIcon(*control, 32)));
        if (gallery || large || control->GetBeginGroup())
            endColumn();
        if (gallery || large) {
            const int width = gallery ? (control->GetWidth() > 0 ? control->GetWidth() : DefaultGalleryWidth)
                                      : painter.LargeControlWidth(m_graphics, *control);
            m_controls.push_back({control, {x, top, x + width, bottom}, large});
            x += width + 2;
            continue;
        }
        const bool iconOnly = IsIconOnly(*control, fit);
        const int width = SmallWidth(*control, iconOnly);
        // The three rows of a column start 1, 23 and 45 below `top`.
        const int rowTop = top + 1 + row * RowHeight;
        m_controls.push_back({control, {x, rowTop, x + width, rowTop + RowHeight}, false, iconOnly});
        columnWidth = std::max(columnWidth, width + 2);
        if (++row == RowsPerColumn)
            endColumn();
    }
    // The last column may be partly filled, and its width would be missing from the answer without
    // this.
    endColumn();
    return x;
}

bool RibbonGroupsLayout::IsIconOnly(const Control& control, const Fit& fit) const
{
    // Groups in rows name single controls in the list, while groups in columns use level 1 for all
    // that qualify. A listed field needs no icon, since it keeps its box.
    return std::ranges::find(fit.iconOnly, &control) != fit.iconOnly.end() ||
           (fit.reduceLevel >= 1 && CanBeIconOnly(control));
}

bool RibbonGroupsLayout::CanBeIconOnly(const Control& control) const
{
    return HasIcon(control, 16) && IconOnlyAllowed(control);
}

int RibbonGroupsLayout::SmallWidth(const Control& control, bool iconOnly) const
{
    if (iconOnly && PaintManager::IsField(control))
        return PaintManager::FieldRect(control, {}).Width() + 3;
    // An icon alone takes a square of 22, and a drop-down 10 more for 32 in all.
    return iconOnly ? RowHeight + (IsDropDown(control) ? 10 : 0)
                    : PaintManager::Get().SmallControlWidth(m_graphics, control, HasIcon(control, 16));
}

int RibbonGroupsLayout::PlaceRows(const RibbonTabGroup& group, int left, int top, int bottom, const Fit& fit)
{
    const Controls& controls = group.GetControls();
    const std::size_t first = m_controls.size();
    std::vector<std::pair<std::size_t, int>> rowEnds;   // (end index, width) of each row
    int x = left;
    int y = top + 1;
    for (int i = 0; i < controls.GetCount(); ++i) {
        Control* control = controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        // The rows a group has room for: past them a begin-group control
        // goes on beside the last row's controls.
        const bool split = std::ranges::find(fit.rowStarts, control) != fit.rowStarts.end();
        // The test on `x` keeps the first visible control from opening a second row above which
        // nothing stands.
        if ((control->GetBeginGroup() || split) && x > left) {
            // The row being filled counts as well: with two rows ended the third is the last. A
            // fourth segment then follows in that row after a gap of 4, and a split there is
            // ignored.
            if (static_cast<int>(rowEnds.size()) + 1 < RowsPerColumn) {
                rowEnds.emplace_back(m_controls.size(), x - left);
                x = left;
                y += RowHeight;
            } else if (control->GetBeginGroup()) {
                x += SegmentGap;
            }
        }
        const bool iconOnly = IsIconOnly(*control, fit);
        const int width = SmallWidth(*control, iconOnly);
        m_controls.push_back({control, {x, y, x + width, y + RowHeight}, false, iconOnly});
        x += width;
    }
    // The loop ends a row only when another begins, so the last one is added here. A group with no
    // visible controls gets one row of width 0.
    rowEnds.emplace_back(m_controls.size(), x - left);
    int widest = 0;
    for (const auto& row : rowEnds)
        widest = std::max(widest, row.second);
    if (group.GetControlsCentering()) {
        const int height = static_cast<int>(rowEnds.size()) * RowHeight;
        // Two rows take 44, so in a height of 70 they move down 13; rows taller than the space
        // stay at the top.
        const int down = std::max(0, (bottom - top - height) / 2);
        std::size_t begin = first;
        for (const auto& [end, width] : rowEnds) {
            // Each row is centred by itself under the widest: 60 wide in 100 moves 20 across. Its
            // controls move alike and keep one top, which RowsOf needs.
            const int across = (widest - width) / 2;
            for (std::size_t c = begin; c < end; ++c) {
                CRect& rect = m_controls[c].rect;
                rect = {rect.left + across, rect.top + down, rect.right + across, rect.bottom + down};
            }
            begin = end;
        }
    }
    return left + widest + 2;
}
