#pragma once
#include "platform/kit/PopupWindowManager.h"
#include "platform/ui/Wnd.h"

#include <string>

// The drop-down of the quote table's "Więcej opcji": a small window that
// says the further options are on the tabs. Stand-in until the option
// popups arrive; it keeps the button working as a popup.
class MoreTableOptionsPopupManager : public PopupWindowManager, public IEventObserver {
public:
    // The note the window shows; the quote table's by default.
    explicit MoreTableOptionsPopupManager(
        std::wstring note = L"Kolory i czcionki części tabeli\nustawisz na kartach tabeli.");

    bool CreateWindowObj(Wnd* parent) override;
    Wnd* GetWindowObj() override { return &m_window; }
    void UpdateWindowObjData() override {}
    IEventObserver* GetWindowEventObserver() override { return this; }

private:
    class Note : public Wnd {
    public:
        explicit Note(std::wstring text) : m_text(std::move(text)) {}

    protected:
        void OnPaint(Graphics& graphics) override;

    private:
        std::wstring m_text;
    };
    Note m_window;
};
