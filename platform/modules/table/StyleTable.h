#pragma once
#include "platform/core/StyleBase.h"
#include "platform/modules/table/TableDisplayDefaults.h"

// The display style of the quote tables: the font and colours of their
// rows, rises, falls and flashes, starting from the tables' defaults so a
// new style draws like a table did before styles.
class StyleTable : public StyleBase {
public:
    enum Parameter {
        FontParameter = 1,
        Text,
        TextUp,
        TextDown,
        OddBack,
        EvenBack,
        BackUp,
        BackDown,
        GridLine,
        Cursor,
        FlashMs,
        FontSize
    };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleTable";

    StyleTable() = default;
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleTable>(); }

    const TableDisplayDefaults& Values() const { return m_values; }

    int GetValue(int parameter) const override;
    void SetValue(int parameter, int value) override;
    // The font: face and size in points.
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override;
    void SetGdiObject(int parameter, const StyleGdiObject& object) override;
    void Serialize(Settings& node) const override;
    // A value the stored form lacks keeps the default.
    void Unserialize(const Settings& node) override;
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override;
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }

private:
    static constexpr int kFirstValue = Text;
    static constexpr int kLastValue = FontSize;
    static std::wstring ValueName(int parameter);

    TableDisplayDefaults m_values = TableDisplayDefaults::Get();
};
