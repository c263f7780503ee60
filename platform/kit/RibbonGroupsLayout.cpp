#include "platform/kit/RibbonGroupsLayout.h"

#include "platform/kit/ImageManager.h"
#include "platform/kit/RibbonTab.h"

#include <algorithm>

namespace {

constexpr int GroupPadding = 4;
constexpr int DefaultGalleryWidth = 160;

bool IsDropDown(const Control& control)
{
    const ControlType type = control.GetType();
    return type == ControlType::Popup || type == ControlType::SplitButtonPopup || type == ControlType::ButtonPopup;
}

// Marks and fields need their captions.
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

bool IsNarrowedLast(const RibbonTabGroup& group)
{
    const Controls& controls = group.GetControls();
    for (int i = 0; i < controls.GetCount(); ++i)
        if (controls.GetAt(i)->GetFlags() & RibbonGroupsLayout::kEndsModeFlag)
            return true;
    return false;
}

} // namespace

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
    metrics.measure = [this, contentHeight](const Control& control, ControlStyle style) {
        PaintManager& painter = PaintManager::Get();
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
    // The groups narrowed last wait until the others have given all.
    for (const bool last : {false, true}) {
        for (int level = 0; level <= 1 && right > area.right; ++level) {
            for (std::size_t i = fits.size(); i-- > 0 && right > area.right;) {
                const RibbonTabGroup& group = *tab.GetGroup(static_cast<int>(i));
                if (!group.IsVisible() || group.PlacesOwnControls() || IsNarrowedLast(group) != last)
                    continue;
                fits[i].reduceLevel = level;
                right = PlaceGroups(tab, area, fits);
            }
        }
    }
    return right;
}

int RibbonGroupsLayout::PlaceGroups(const RibbonTab& tab, const CRect& area, const std::vector<Fit>& fits)
{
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
        const int ownWidth =
            group.PlaceOwnControls(Metrics(bottom - top, fits[static_cast<std::size_t>(i)]), {x, top}, m_controls);
        if (ownWidth >= 0) {
            m_groups.push_back({&group, {x, top, x + ownWidth, bottom}});
            x += ownWidth;
            continue;
        }
        const std::size_t firstControl = m_controls.size();
        const int contentRight = PlaceControls(group, x + GroupPadding, top, bottom - CaptionHeight,
                                               fits[static_cast<std::size_t>(i)].reduceLevel);
        const int contentWidth = contentRight - x;
        const int width = std::max(contentWidth + GroupPadding, painter.TextWidth(m_graphics, group.GetCaption()) + 16);
        // Content narrower than the caption is centred under it.
        const int shift = (width - contentWidth - GroupPadding) / 2;
        for (std::size_t c = firstControl; c < m_controls.size(); ++c) {
            m_controls[c].rect.left += shift;
            m_controls[c].rect.right += shift;
        }
        m_groups.push_back({&group, {x, top, x + width, bottom}});
        x += width;
    }
    return x;
}

int RibbonGroupsLayout::PlaceControls(const RibbonTabGroup& group, int left, int top, int bottom, int reduceLevel)
{
    if (group.GetControlsGrouping())
        return PlaceRows(group, left, top, bottom, reduceLevel);
    PaintManager& painter = PaintManager::Get();
    const Controls& controls = group.GetControls();
    int x = left;
    int row = 0;
    int columnWidth = 0;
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
        const bool large = reduceLevel < 0 && (control->GetStyle() == ControlStyle::IconAndCaptionBelow ||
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
        const bool iconOnly = IsIconOnly(*control, reduceLevel);
        const int width = SmallWidth(*control, iconOnly);
        const int rowTop = top + 1 + row * RowHeight;
        m_controls.push_back({control, {x, rowTop, x + width, rowTop + RowHeight}, false, iconOnly});
        columnWidth = std::max(columnWidth, width + 2);
        if (++row == RowsPerColumn)
            endColumn();
    }
    endColumn();
    return x;
}

bool RibbonGroupsLayout::IsIconOnly(const Control& control, int reduceLevel) const
{
    return reduceLevel >= 1 && HasIcon(control, 16) && IconOnlyAllowed(control);
}

int RibbonGroupsLayout::SmallWidth(const Control& control, bool iconOnly) const
{
    return iconOnly ? RowHeight + (IsDropDown(control) ? 10 : 0)
                    : PaintManager::Get().SmallControlWidth(m_graphics, control, HasIcon(control, 16));
}

int RibbonGroupsLayout::PlaceRows(const RibbonTabGroup& group, int left, int top, int bottom, int reduceLevel)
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
        if (control->GetBeginGroup() && x > left) {
            if (static_cast<int>(rowEnds.size()) + 1 < RowsPerColumn) {
                rowEnds.emplace_back(m_controls.size(), x - left);
                x = left;
                y += RowHeight;
            } else {
                x += SegmentGap;
            }
        }
        const bool iconOnly = IsIconOnly(*control, reduceLevel);
        const int width = SmallWidth(*control, iconOnly);
        m_controls.push_back({control, {x, y, x + width, y + RowHeight}, false, iconOnly});
        x += width;
    }
    rowEnds.emplace_back(m_controls.size(), x - left);
    int widest = 0;
    for (const auto& row : rowEnds)
        widest = std::max(widest, row.second);
    if (group.GetControlsCentering()) {
        const int height = static_cast<int>(rowEnds.size()) * RowHeight;
        const int down = std::max(0, (bottom - top - height) / 2);
        std::size_t begin = first;
        for (const auto& [end, width] : rowEnds) {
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
