#pragma once
class PulpitFrame;
class Wnd;

// Small services of the main frame that other windows call: bringing a
// module window into view. UI thread only.
class FrameWindowHelpers {
public:
    // Where a module window lying wholly outside its view is put back.
    static constexpr int kBackInViewOffset = 15;

    // Activates the window's panel and shows, raises and focuses the
    // window, moving it back into its view when it lies wholly outside;
    // nothing unless it is a window on a panel view.
    static void ShowModuleWnd(PulpitFrame& frame, Wnd* window);
    // Before the frame closes: the topmost visible popup in front of it (a
    // popup child, else a popup the frame owns) is dealt with first: a
    // dialog or property sheet is cancelled, any other popup minimised.
    static void DismissTopPopup(PulpitFrame& frame);
};
