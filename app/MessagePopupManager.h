#pragma once
#include "app/IMessagePopupManager.h"
#include "platform/kit/PopupItem.h"

#include <memory>
#include <string>
#include <vector>

class PopupControlEx;

// The popups in which the UI thread shows information, warnings and errors:
// the caption in bold over the text, a close button, shown for five seconds
// at 200 of 255 opacity with a half-second fade. Keeps the open popups in
// creation order, so that the frame can close them all at once. UI thread
// only.
class MessagePopupManager : public IMessagePopupManager {
public:
    static constexpr int kTransparency = 200;
    static constexpr unsigned kAnimateDelayMs = 500;
    static constexpr unsigned kShowDelayMs = 5000;
    static constexpr unsigned kIconClose = 703;

    // The text item: grows to its rich text, measured at its width.
    class PopupItemEx : public PopupItem {
    public:
        using PopupItem::PopupItem;
        void CalculateSize(Graphics& graphics) override;
    };

    MessagePopupManager();
    ~MessagePopupManager() override;
    MessagePopupManager(const MessagePopupManager&) = delete;
    MessagePopupManager& operator=(const MessagePopupManager&) = delete;

    // The rich text of a popup: the caption in bold, then each line of the
    // text as an indented paragraph; both shown as they are, never read as
    // markup.
    static std::wstring BuildRichText(const std::wstring& caption, const std::wstring& text);

    void ShowPopup(Wnd* parent, CPoint anchor, const std::wstring& caption, const std::wstring& text) override;
    void CloseAll() override;

    PopupControlEx& AddPopup(std::unique_ptr<PopupControlEx> popup);
    // Deletes the popup when it is in the list; called once its window is gone.
    void RemovePopup(PopupControlEx* popup);
    std::vector<PopupControlEx*> GetPopups() const;
    std::size_t GetCount() const { return m_popups.size(); }

private:
    std::vector<std::unique_ptr<PopupControlEx>> m_popups;
};
