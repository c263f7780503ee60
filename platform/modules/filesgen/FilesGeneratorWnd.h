#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/modules/filesgen/FilesGeneratorTableHandler.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

class AppFilesGeneratorConsumer;

// The files generator's window in a panel: a table of the chosen
// instruments and groups with the state of their files. Its ribbon tab is
// "Pliki tekstowe". It deletes itself when destroyed. UI thread only.
class FilesGeneratorWnd : public Wnd, public ModuleWndBase {
public:
    static constexpr const wchar_t* kWindowName = L"Generator plików";
    // Posted by the download thread after each instrument and at its end.
    static constexpr unsigned kDownloadMessage = WM_APP + 0x31;
    static constexpr unsigned kTableId = 1;

    explicit FilesGeneratorWnd(AppFilesGeneratorConsumer& module);
    ~FilesGeneratorWnd() override;

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    // Creates the window maximised in the panel view.
    bool CreateIn(Wnd& panelView);
    // The consumer's rows changed.
    void RefreshRows();
    void LockColumns(bool lock);
    // The row of the selected line, or -1.
    int GetSelectedRow() const;
    TableCtrl& GetTable() { return m_table; }

    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    CmdTarget* GetCmdTarger() const override;
    bool IsContextRibbonAvailable() const override { return true; }
    std::wstring GetRibbonCaptionString() const override { return kWindowName; }
    std::wstring GetWindowName() const override { return kWindowName; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;
    void RedrawAfterLayoutMayChanged() override { Invalidate(); }

    bool PreTranslateMessage(Msg& message) override;

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    // The keys given to the window (a popup closed, the main window
    // activated) go on to its table.
    void OnSetFocus(Wnd* other) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    ModuleWndPicture m_picture{872};
    AppFilesGeneratorConsumer& m_module;
    FilesGeneratorTableHandler m_cells;
    TableCtrl m_table;
};
