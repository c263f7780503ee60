#pragma once
#include "platform/core/GridPenStyle.h"
#include "platform/modules/grids/GridLook.h"
#include "platform/modules/grids/GridStyleLayout.h"

#include <map>

// The display style of a grid window kind: the grid pen (0), the grid lines
// and the colouring mode at the kind's numbers, and the related
// StyleTextField styles of its keys (GridStyleLayout). A new style draws
// with the kind's default look. Styles stored in the earlier numbering (one
// font and (part, parameter) values) are read into this one.
class GridStyle : public GridPenStyle {
public:
    // Written with the style; an entry without it is in the earlier numbering.
    static constexpr int kNumbering = 2;

    const GridStyleLayout& Layout() const { return m_layout; }
    // What a window with this style paints.
    GridLook Look() const;
    // A window's display parameter written into the style; a text field
    // bound to a named style gets an own copy first, so the named one stays.
    void SetLookValue(int part, int param, int value);

    void Serialize(Settings& node) const override;
    // A value the stored form lacks keeps the default; one out of range is
    // left out with a log line.
    void Unserialize(const Settings& node) override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;
    // A few rows in the odd and even rows' looks, as the style galleries show it.
    CSize PreviewSize() const override;
    void PaintPreview(Graphics& graphics) const override;

protected:
    // `who` names the kind in log lines.
    GridStyle(GridStyleLayout layout, const GridLook& defaults, std::wstring who);

    std::optional<int> CheckedValue(int parameter, int value) const override;

private:
    void UnserializeEarlierNumbering(const Settings& node);

    GridStyleLayout m_layout;
    std::wstring m_who;
};
