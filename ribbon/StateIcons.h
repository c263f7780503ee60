#pragma once
#include "platform/ui/Image.h"
#include "platform/util/Geometry.h"

#include <memory>

class Graphics;

// The program's PNG resource of each state icon (states 0-13) that state
// buttons show; 0 for any other state.
unsigned GetStateIconResourceId(int state);

// The icon of the state, read once per process and shared from then on; a
// null image for a state without one.
std::shared_ptr<const Image> GetStateIcon(int state);

// The image in grey: each colour channel gets 0.3 red + 0.59 green +
// 0.11 blue, alpha unchanged.
Image GreyImage(const Image& image);

// The state's icon at its own size at the rectangle's left, vertically
// centred; grey for a disabled button.
void DrawStateIcon(Graphics& graphics, const CRect& rect, int state, bool grey);
