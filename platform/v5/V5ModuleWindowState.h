#pragma once

class V5Settings;
class Wnd;

// What version 5 keeps of every module window besides the module's own
// state: its place in the panel, whether it shows, and the bounds of its
// client's size (0: no bound).
struct V5ClientSizeBounds {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

void SaveModuleWindowStateToV5(V5Settings& node, const Wnd& window, const V5ClientSizeBounds& bounds);
