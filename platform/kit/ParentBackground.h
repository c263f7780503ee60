#pragma once

class Graphics;
class Wnd;

// Asks the child's parent to paint the background behind the child
// (ChildBackgroundMessages.h); true when it did.
bool PaintBackgroundFromParent(Wnd& child, Graphics& graphics);
