#pragma once
#include "platform/modules/formula/FormulaError.h"
#include "platform/modules/formula/ScriptTextCtrl.h"
#include "platform/res/MenuItem.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/StaticCtrl.h"

#include <string>
#include <utility>
#include <vector>

// The formula editor: the explorer of script folders and scripts on the
// left, the open script with line numbers on the right, the start value of
// THIS, "Zapisz" (save, then check) and "Sprawdź" (check only), and a status
// line that shows the syntax error with its line and column. Edits go to the
// library's open script as they are typed; the ribbon's folder and script
// commands act on the same library, so the window follows their changes.
// Tab and Shift+Tab go round the controls; in the script Tab indents and
// Ctrl+Tab goes on.
class OFLEditorWnd : public Wnd {
public:
    enum : unsigned { kExplorer = 100, kText, kSave, kCheck, kThisLabel, kThisValue, kStatus };
    // The context menu's commands.
    enum : unsigned { kMenuNewFolder = 200, kMenuNewScript, kMenuDelete, kMenuSave, kMenuCheck };

    // A top-level tool window owned by `owner` (may be null), opened inside
    // `room` (screen coordinates, the panel under the ribbon) so that it
    // covers no ribbon; an empty room gives the default place.
    bool CreateEditor(Wnd* owner, const CRect& room = {});

    // Refills the explorer and shows the library's open script.
    void Reload();
    // The same as the buttons; both show the result in the status line.
    bool SaveScript();
    bool CheckScript();

    // The context menu as it stands now (unusable entries grayed), and its
    // commands.
    std::vector<MenuItem> BuildContextMenu() const;
    void RunMenuCommand(unsigned command);

    ScriptTextCtrl& Text() { return m_text; }
    ListBoxCtrl& Explorer() { return m_explorer; }
    std::wstring GetStatusText() const { return m_statusText; }
    bool IsStatusError() const { return m_statusError; }

protected:
    // A click in the editor makes it the user's window: its ribbon tab shows.
    bool PreTranslateMessage(Msg& message) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    int OnCreate() override;
    void OnDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;

private:
    void Layout();
    void FillExplorer();
    void ShowActiveScript();
    void OnExplorerSelection();
    // Tab and Shift+Tab go round the controls, as in a dialog; true when
    // the message was such a key.
    bool MoveFocusByTab(const Msg& message);
    // A right click at a point of `target` (its client coordinates).
    void ShowContextMenu(Wnd& target, CPoint point);
    // Applies a typed start value of THIS to the script; false when it is no number.
    bool ApplyThisValue();
    void ShowResult(bool ok, const FormulaError& error);
    void SetStatus(std::wstring text, bool error);

    ListBoxCtrl m_explorer;
    ScriptTextCtrl m_text;
    ButtonCtrl m_save;
    ButtonCtrl m_check;
    StaticCtrl m_thisLabel;
    EditCtrl m_thisValue;
    std::vector<std::pair<std::wstring, std::wstring>> m_items; // folder, script (empty for a folder)
    std::wstring m_shownScript;
    // The library's THIS start value the box was last given.
    double m_shownStart = 0.0;
    unsigned m_seenChanges = 0;
    std::wstring m_statusText;
    bool m_statusError = false;
    bool m_filling = false;
};
