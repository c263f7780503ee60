#pragma once
#include "platform/ui/Color.h"

// A numbered colour of the application theme as the central object gives
// it; black before the program has one.
COLORREF KitColor(int index);
