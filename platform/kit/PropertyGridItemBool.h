#pragma once
#include "platform/kit/PropertyGridItem.h"

// Yes or no: chosen from its two captions ("Tak" and "Nie" unless told),
// or drawn as a check box that a click or the space bar toggles.
class PropertyGridItemBool : public PropertyGridItem {
public:
    PropertyGridItemBool(std::wstring caption, bool value) : PropertyGridItem(std::move(caption)), m_bool(value) {}

    bool GetBool() const { return m_bool; }
    void SetTrueFalseText(std::wstring trueText, std::wstring falseText);
    void SetCheckBoxStyle(bool checkBox = true) { m_checkBox = checkBox; }
    bool IsCheckBoxStyle() const { return m_checkBox; }

    std::wstring GetValue() const override { return m_bool ? m_trueText : m_falseText; }
    bool SetValue(const std::wstring& text) override;
    std::vector<std::wstring> GetConstraints() const override;
    void DrawValue(Graphics& graphics, const CRect& rect) const override;
    bool OnChar(unsigned character) override;
    bool OnLButtonDown(CPoint point) override;

private:
    void Toggle();

    bool m_bool;
    bool m_checkBox = false;
    std::wstring m_trueText = L"Tak";
    std::wstring m_falseText = L"Nie";
};
