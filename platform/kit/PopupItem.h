#pragma once
#include "platform/kit/RichText.h"
#include "platform/util/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

class Graphics;
class ImageManager;

// One item of a PopupControl: a caption or rich text, an icon, or a button,
// in a rectangle of the popup's client area.
class PopupItem {
public:
    // The id of a button that closes its popup.
    static constexpr int kIdClose = -1;

    explicit PopupItem(const CRect& rect, std::wstring caption = {});
    virtual ~PopupItem() = default;

    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetRTFText(std::wstring_view rtf) { m_richText = RichText::Parse(rtf); }
    const std::optional<RichText>& GetRichText() const { return m_richText; }
    // The icon of the popup's image manager shown centred in the item.
    void SetIcon(unsigned iconId) { m_iconId = iconId; }
    unsigned GetIconId() const { return m_iconId; }
    void SetButton(bool button) { m_button = button; }
    bool IsButton() const { return m_button; }
    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }

    // Grows the item to its caption, wrapped at the item's width.
    virtual void CalculateSize(Graphics& graphics);
    // `hot`: a button under the mouse; `pressed`: one held down.
    void Draw(Graphics& graphics, const ImageManager& images, bool hot, bool pressed) const;

protected:
    // Grows the right and bottom edges to hold `size`; never shrinks.
    void GrowTo(CSize size);

private:
    CRect m_rect;
    std::wstring m_caption;
    std::optional<RichText> m_richText;
    unsigned m_iconId = 0;
    bool m_button = false;
    int m_id = 0;
};
