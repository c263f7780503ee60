#pragma once

// The flags through which the application object, the session loader, the
// panel frame and the main frame share the one news panel of a run. Made on
// first use, released at exit. UI thread only.
class VersionInfoManager {
public:
    static VersionInfoManager& Instance();

    // The next panel to be made is the news panel.
    bool newsPanelRequested = false;
    // A news panel was opened in this run.
    bool newsPanelOpened = false;
    // The news view is the active, visible view.
    bool newsViewActive = false;

    // The program was updated from an older version, so the news are due;
    // false when that cannot be told.
    static bool IsNewsDue();
};
