#pragma once
#include "platform/util/Geometry.h"

class Graphics;

// The background of the ribbon's popup panels: a vertical gradient from
// the application colour 41 at the top to the even mix of colours 30 and 41
// at the bottom, so the panels follow the current skin; under a dark skin
// the light dialog face, on which the popups' dark labels stay readable.
void DrawPopupBarBackground(const CRect& rect, Graphics& graphics);
