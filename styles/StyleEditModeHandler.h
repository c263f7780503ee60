#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"
#include "platform/util/UniqueMessage.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CmdTarget;
class IStyleEditFrame;
class ModuleWndBase;
class RibbonTab;
class Wnd;

// Style-edit mode: one module window shown alone and centred in its panel,
// disabled, while the ribbon shows only the style-edit tabs of its style's
// type and a style-edit command target takes every command first. One
// process-wide object; UI thread only.
class StyleEditModeHandler {
public:
    // Makes the command target of a style type for the style.
    using TargetMaker = std::function<std::shared_ptr<CmdTarget>(const std::shared_ptr<StyleBase>&)>;
    // One row of the table of style types: its tabs and its target.
    struct StyleKind {
        StyleType type;
        std::vector<unsigned> tabIds;
        TargetMaker makeTarget;
    };

    static constexpr wchar_t kTitleFormat[] = L"Podgląd i edycja stylu %s";

    static StyleEditModeHandler& Instance();
    // "Podgląd i edycja stylu <noun>".
    static std::wstring FormatTitle(const std::wstring& noun);

    // The frame the mode works in (null: the mode cannot be entered).
    void SetFrame(IStyleEditFrame* frame) { m_frame = frame; }
    IStyleEditFrame* GetFrame() const { return m_frame; }
    // The style types in the order they are compared; the program's eleven
    // unless a test sets its own.
    void SetStyleKinds(std::vector<StyleKind> kinds) { m_kinds = std::move(kinds); }

    // Enters the mode for the style, or does nothing (empty style, unknown
    // type, no ribbon or no tabs, no active module window). While the mode
    // is on it does nothing: the window stays where the first entry put it
    // and the first target keeps its undo point.
    void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style);
    void EnterEditStyleMode(std::shared_ptr<CmdTarget> target, const std::wstring& title,
                            const std::set<RibbonTab*>& tabs);
    // Ends the mode; nothing when it is off, so every closing path may call it.
    void LeaveEditStyleMode();
    // Centres the edited window in its parent's client area, size kept.
    void UpdateEditedWindowPosition();

    bool IsInEditMode() const { return m_inEditMode; }
    // The style-edit target, held by the caller for as long as it uses it.
    std::shared_ptr<CmdTarget> GetCommandTarget() const { return m_commandTarget; }
    // Null outside the mode and once the window is gone.
    Wnd* GetEditedWindow() const;
    ModuleWndBase* GetEditedModuleWnd() const { return GetEditedWindow() ? m_editedModule : nullptr; }
    std::wstring GetTitle() const { return m_title; }
    const std::set<RibbonTab*>& GetTabsToShow() const { return m_tabsToShow; }
    unsigned GetBeforeEnteringMessage() const { return m_beforeEnteringMessage.GetId(); }
    // Where the edited window stood before the mode.
    CPoint GetSavedPosition() const { return {m_savedLeft, m_savedTop}; }

private:
    StyleEditModeHandler();

    // The window of the module window that is a child of the panel view
    // (the module window itself while windows have no frame of their own).
    Wnd* PanelChildOf(Wnd* window) const;
    void HideSiblings();
    void ShowHiddenSiblings();

    UniqueMessage m_beforeEnteringMessage;
    bool m_inEditMode = false;
    std::shared_ptr<CmdTarget> m_commandTarget;
    std::set<RibbonTab*> m_tabsToShow;
    std::vector<WndHandle> m_hiddenWindows;
    int m_savedLeft = 0;
    int m_savedTop = 0;
    WndHandle m_editedWindow{};
    ModuleWndBase* m_editedModule = nullptr;
    std::wstring m_title;
    IStyleEditFrame* m_frame = nullptr;
    std::vector<StyleKind> m_kinds;
};
