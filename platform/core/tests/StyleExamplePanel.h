#pragma once
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"

// How a module's style class sits on StyleBase: a type tag and name, a
// creator registered during static initialisation, own text styles for its
// related-style keys, and every field written and read in Serialize and
// Unserialize. Related styles are written as references beside the own
// styles (SerializeRelated / UnserializeRelated).
class StyleExamplePanel : public StyleBase {
public:
    enum Key { OddRows = 1, EvenRows = 2 };
    enum Parameter { GridColor = 3, GridVisible = 4, GridPen = 5 };

    inline static const char kTypeTag = 0;
    static constexpr StyleType Type = &kTypeTag;
    static constexpr wchar_t kTypeName[] = L"StyleExamplePanel";

    StyleExamplePanel()
    {
        AddOwnStyle(OddRows, StyleTextField::Type);
        AddOwnStyle(EvenRows, StyleTextField::Type);
    }
    static std::shared_ptr<StyleBase> CreateInstance() { return std::make_shared<StyleExamplePanel>(); }

    int GetValue(int parameter) const override
    {
        return parameter == GridColor ? m_gridColor : parameter == GridVisible ? m_gridVisible : 0;
    }
    void SetValue(int parameter, int value) override
    {
        if (parameter == GridColor)
            m_gridColor = value;
        else if (parameter == GridVisible)
            m_gridVisible = value == 1;
        else
            return;
        SetChangedParameter(parameter, true);
    }
    std::optional<StyleGdiObject> GetGdiObject(int parameter) const override
    {
        return parameter == GridPen ? std::optional<StyleGdiObject>(m_pen) : std::nullopt;
    }
    void SetGdiObject(int parameter, const StyleGdiObject& object) override
    {
        if (parameter == GridPen && std::holds_alternative<Pen>(object))
            m_pen = std::get<Pen>(object);
    }
    void Serialize(Settings& node) const override
    {
        StyleBase::Serialize(node);
        node[L"GridColor"] = m_gridColor;
        node[L"GridVisible"] = m_gridVisible;
        node[L"GridPenWidth"] = m_pen.width;
        SerializeRelated(node, Names());
    }
    void Unserialize(const Settings& node) override
    {
        StyleBase::Unserialize(node);
        m_gridColor = static_cast<int>(node[L"GridColor"]);
        m_gridVisible = static_cast<bool>(node[L"GridVisible"]);
        m_pen.width = static_cast<int>(node[L"GridPenWidth"]);
        UnserializeRelated(node, Names(), StyleTextField::Type);
    }
    void CopySettingsFromSelectedStyle(const std::shared_ptr<StyleBase>& source) override
    {
        if (!source)
            return;
        for (int parameter : {GridColor, GridVisible})
            CopyValuesFromSelectedStyle(source, parameter);
        // The own related styles, and where the settings came from.
        StyleBase::CopySettingsFromSelectedStyle(source);
    }
    std::wstring GetTypeName() const override { return kTypeName; }
    StyleType GetType() const override { return Type; }

private:
    static std::map<int, std::wstring> Names() { return {{OddRows, L"OddRowStyle"}, {EvenRows, L"EvenRowStyle"}}; }

    int m_gridColor = 0x808080;
    bool m_gridVisible = true;
    Pen m_pen;
};

// In the module's library, beside the class.
inline const bool kStyleExamplePanelRegistered = StyleBase::RegisterInstanceCreator(
    StyleExamplePanel::kTypeName, StyleExamplePanel::Type, &StyleExamplePanel::CreateInstance);
