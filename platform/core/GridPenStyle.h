#pragma once
#include "platform/core/StyleBase.h"
#include "platform/core/StyleStoredValues.h"
#include "platform/ui/Pen.h"

#include <map>
#include <optional>
#include <string>

// A module style of numbered values and a grid pen (parameter 0), as the
// quote-table and grid-window styles keep them: a value outside its range is
// refused, and the stored form carries its numbering's mark, the pen, the
// values and the related text fields.
class GridPenStyle : public StyleBase {
public:
    static constexpr int GridPen = 0;

    int GetValue(int parameter) const override;
    // A value out of its range, or of no parameter of the style, is refused.
    void SetValue(int parameter, int value) override;
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;

protected:
    // The value as the parameter may hold it; none when out of its range.
    virtual std::optional<int> CheckedValue(int parameter, int value) const = 0;

    void SerializeValues(Settings& node, int numbering, const std::map<int, std::wstring>& fields) const;
    // False, and nothing read, when the node was written in another
    // numbering.
    bool UnserializeValues(const Settings& node, int numbering, const std::map<int, std::wstring>& fields,
                           const StyleStoredValues::Who& who);

    std::map<int, int> m_values;
    Pen m_grid;
};
