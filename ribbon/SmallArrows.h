#pragma once
#include "platform/util/Geometry.h"

class Graphics;

// Small arrows drawn pixel by pixel around the centre of `rect` (null: the
// 10 x 10 square at the origin), in theme colour 43 with a shadow in 20.
void DrawSmallDownArrow(Graphics& graphics, const CRect* rect);
void DrawSmallUpArrow(Graphics& graphics, const CRect* rect);

using SmallArrowFunction = void (*)(Graphics& graphics, const CRect* rect);
