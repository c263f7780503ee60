#pragma once

class Wnd;

// A child kept in front (a tool window over a panel's windows) stays above
// its siblings that are not, whichever of them Wnd::BringWindowToTop or
// Wnd::SetParent puts on top. Kept beside the windows, not in them, as the
// window system keeps a window's extended style. UI thread only.
void SetKeptInFront(Wnd& window, bool kept);
bool IsKeptInFront(const Wnd& window);
