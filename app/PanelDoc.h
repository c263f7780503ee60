#pragma once
#include <string>

class PanelView;

// The document of a panel: its title (the tab caption) and its one view.
// The modified flag is stored and nothing else reacts to it.
class PanelDoc {
public:
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(const std::wstring& title) { m_title = title; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    PanelView* GetFirstView() const { return m_view; }
    void SetView(PanelView* view) { m_view = view; }

private:
    std::wstring m_title;
    bool m_modified = false;
    PanelView* m_view = nullptr;
};
