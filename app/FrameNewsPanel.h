#pragma once
#include <string>

class PanelDoc;
class PanelFrame;
class PulpitFrame;
class VersionInfoView;

// The one news panel of a run, as the main frame finds and drives it: the
// panel whose view shows the what's-new page (the view itself, or the
// page filling it). UI thread only.
class FrameNewsPanel {
public:
    // Edition 1 opens the page in the browser and answers null; otherwise a
    // new panel titled `title` (shown when `visible`) gets the news view,
    // hidden until the page arrives, and the view is answered. Null when
    // the panel could not be made (a news panel was opened already).
    static VersionInfoView* OpenNewsPage(PulpitFrame& frame, const std::wstring& title, bool visible);
    // The document's news view, or null.
    static VersionInfoView* FindNewsView(const PanelDoc& document);
    // The selected tab's panel shows the news.
    static bool IsNewsPanelActive(const PulpitFrame& frame);
    // The first news panel in tab order, or null.
    static PanelFrame* FindNewsPanel(const PulpitFrame& frame);
    // Brings the first news panel to the top; nothing without one.
    static void ActivateNewsPanel(PulpitFrame& frame);
    // Sends WM_CLOSE to the first news panel; nothing without one.
    static void CloseNewsPanel(PulpitFrame& frame);
};
