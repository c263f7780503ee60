#pragma once
#include "platform/core/GridPenStyle.h"
#include "platform/modules/table/TableDisplayDefaults.h"
#include "platform/modules/table/TableDisplayParams.h"

#include <map>

// The display style of the quote tables: the grid pen (0), the grid lines
// (3 horizontal, 4 vertical), how a change is highlighted (5: 0 rows,
// 1 cells, 2 none; 6 gradient, 7 animation, 8 bold changes), the row
// highlight (9) and cursor (10, -2 none) colours, the alternate colouring
// (11: 0 rows, 1 columns) and the highlight's length (12, ms); the text
// fields of odd (key 1) and even (key 2) elements are related
// StyleTextField styles. A new style draws like a table did before styles.
// Styles stored in the earlier numbering (fonts and colours as values 1 to
// 12) are read into this one.
class StyleTable : public GridPenStyle {
public:
    enum Parameter {
        GridPen = 0,
        HorizontalGrid = 3,
        VerticalGrid = 4,
        ChangeHighlight = 5,
        Gradient = 6,
        Animate = 7,
        BoldChanges = 8,
        RowHighlight = 9,
        Cursor = 10,
        AlternateColouring = 11,
        FlashMs = 12,
    };
    enum RelatedKey { OddElements = 1, EvenElements = 2 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTable";
    // Written with the style; an entry without it is in the earlier numbering.
    static constexpr int kNumbering = 2;
    static constexpr int kMaxFlashMs = 10000;

    StyleTable();
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleTable>(); }

    // What the table paints with now, its text-field styles included.
    const TableDisplayDefaults& Values() const;
    // The style as a table shows it with the odd and even rows' display
    // parameters written into a copy's own text fields; itself without any.
    std::shared_ptr<StyleBase> WithRowParams(const TableDisplayParams& params) const;

    void Serialize(Settings& node) const override;
    // A value the stored form lacks keeps the default; one out of range is
    // left out with a log line.
    void Unserialize(const Settings& node) override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }
    // A few rows in the odd and even rows' looks, as the style galleries show it.
    CSize PreviewSize() const override;
    void PaintPreview(Graphics& graphics) const override;
    // The value as a parameter may hold it; none when out of its range.
    static std::optional<int> Checked(int parameter, int value);

protected:
    std::optional<int> CheckedValue(int parameter, int value) const override { return Checked(parameter, value); }

private:
    void UnserializeEarlierNumbering(const Settings& node);

    mutable TableDisplayDefaults m_look;
};
