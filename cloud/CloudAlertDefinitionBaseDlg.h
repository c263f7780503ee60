#pragma once
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Dialog.h"

// A module window made from a dialog template, laying out its parts itself.
class CloudAlertDefinitionBaseDlg : public Dialog, public ModuleWndBase {
public:
    // Fits the window to its parts.
    virtual void UpdateLayout() {}

    Wnd* GetWnd() override { return this; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override { BringWindowToTop(); }
    bool CanBeCloseOnCommand() const override { return false; }
};
