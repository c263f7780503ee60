#pragma once
#include "platform/util/Geometry.h"

#include <string>

class IGenericModule;
class ProviderBase;
class UpdateRibbonContext;
class Wnd;

// The command bars of the main frame as the frame drives them: the ribbon
// and the status bar. The ribbon library implements it; without it the
// frame runs bare (tests of the frame's own logic).
class IFrameBars {
public:
    virtual ~IFrameBars() = default;

    // Creation steps, called in this order; a false fails the frame.
    virtual bool CreateCommandBars(Wnd& frame) = 0;
    virtual bool CreateStatusBar(Wnd& frame) = 0;
    virtual void InstallRibbonTheme() = 0;
    virtual bool CreateRibbonTabs() = 0;
    virtual void RestoreSystemMenu() = 0;
    // The reduced application menu of style-edit mode.
    virtual void SetReducedSystemMenu() {}
    // Closes every open popup of the command bars.
    virtual void CloseRibbonPopups() {}
    virtual void SelectTheme(const std::wstring& name) = 0;
    // The text pane, the progress pane and one pane per provider that has one.
    virtual void CreateStatusPanes() = 0;

    virtual void ShowProgressPane(bool show) = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void SetStatusText(const std::wstring& text) = 0;
    // False when the provider has no pane.
    virtual bool ShowProviderPane(ProviderBase* provider, bool show) = 0;
    virtual void RepaintStatusBar() = 0;

    virtual void UpdateContextTabs(const UpdateRibbonContext& request) = 0;
    virtual void SetModuleContextCaption(IGenericModule* module, const std::wstring& caption) = 0;
    virtual void ReselectSelectedTab() = 0;
    // Selects the shown ribbon tab that underlines `letter`; false when none does.
    virtual bool SelectTabByMnemonic(wchar_t /*letter*/) { return false; }
    // True also when there is no ribbon bar.
    virtual bool IsRibbonMinimized() const = 0;
    virtual void SetRibbonMinimized(bool minimized) = 0;
    // A disabled ribbon takes no input (while the print dialog is open).
    virtual void EnableRibbon(bool /*enable*/) {}
    // Docks the bars in the frame's client rectangle; what is left for the panels.
    virtual CRect RecalcLayout(const CRect& client) = 0;
};
