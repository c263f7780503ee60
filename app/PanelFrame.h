#pragma once
#include "app/KeptPanelWindows.h"
#include "app/PanelDoc.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class IPanelHost;
class PanelView;
class VersionInfoView;

// A panel: one child window of the main frame's MDI client, with its
// document (title = tab caption) and its one view holding the module
// windows. Panels are always shown maximised. UI thread only.
class PanelFrame : public Wnd {
public:
    static constexpr unsigned kViewId = 0xE900;
    // Module windows never start further right or lower than this short of
    // the largest size the panel may take.
    static constexpr int kReachMargin = 60;

    explicit PanelFrame(IPanelHost& host);
    ~PanelFrame() override;
    // Its view fills it (OnSize) and paints every pixel: the panels lying
    // under the one on top, with all their windows, are never painted.
    bool PaintsEveryPixel() const override { return true; }

    // Creates the panel window in the MDI client, with its view; the news
    // panel when one was requested (VersionInfoManager), and then it fails
    // once a news panel was opened in this run.
    bool CreatePanel(Wnd& mdiClient, bool visible);
    PanelDoc& GetDocument() { return m_document; }
    const PanelDoc& GetDocument() const { return m_document; }
    PanelView* GetActiveView() const { return m_view.get(); }
    // The what's-new page filling the view of the news panel, else null.
    VersionInfoView* GetNewsView() const { return m_newsView.get(); }

    // The largest size the window system lets the panel take; zero until
    // it was reported.
    void SetMaxTrackSize(CSize size) { m_maxTrackSize = size; }
    CSize GetMaxTrackSize() const { return m_maxTrackSize; }
    // Shows the panel maximised.
    void ActivateFrame();
    // The window text: the style-edit title while this panel's window is
    // edited, else the panel's name.
    void UpdateFrameTitle();

    // Writes the panel file and its module windows' files; false (logged)
    // when the panel folder cannot be made or the panel file not written.
    static bool SavePanel(PanelFrame& panel, const std::wstring& path, bool embedStyles);
    // The window files the desktop's record names in a panel's folder:
    // module name and file name (DesktopRecord::WindowFilesOf).
    using RecordedFiles = std::vector<std::pair<std::wstring, std::wstring>>;
    // Opens the module windows a panel file lists; false when it does not
    // read, and then the windows of `recorded` open. A window that does not
    // open is kept for the saves (KeptPanelWindows), and so is a recorded
    // window file no entry names; no other file in the folder is a window.
    static bool LoadPanel(PanelView& view, const std::wstring& path, PanelFrame& panel,
                          const RecordedFiles& recorded = {});
    // The windows of the loaded panel file that did not open.
    const KeptPanelWindows& GetKeptWindows() const { return m_keptWindows; }
    // The windows of the loaded panel file whose saved place was no place
    // (empty, far off any screen), each as "name" (rectangle): they opened
    // maximised.
    const std::vector<std::wstring>& GetLostPlaces() const { return m_lostPlaces; }
    // The windows of the loaded panel file that did not open and left no
    // file to keep (no file, a folder or a link in its place, no folder of
    // the panel): each as "name" (module), with why.
    using MissingWindow = std::pair<std::wstring, std::wstring>;
    const std::vector<MissingWindow>& GetMissingWindows() const { return m_missingWindows; }
    static void BringModuleWindowsIntoView(PanelView& view, const PanelFrame& panel, const CRect& mainWindow);

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    IPanelHost& m_host;
    PanelDoc m_document;
    std::unique_ptr<PanelView> m_view;
    std::unique_ptr<VersionInfoView> m_newsView;
    CSize m_maxTrackSize;
    KeptPanelWindows m_keptWindows;
    std::vector<std::wstring> m_lostPlaces;
    std::vector<MissingWindow> m_missingWindows;
};
