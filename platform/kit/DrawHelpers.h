#pragma once
#include "platform/ui/Color.h"

// Colour arithmetic shared by the kit's painters.
class DrawHelpers {
public:
    // The standard hue/saturation/lightness model, each part from 0 to 1.
    static void RGBtoHSL(COLORREF color, double& hue, double& saturation, double& lightness);
    // Back to RGB; each channel is rounded to the nearest integer, so a
    // colour converted there and back is unchanged.
    static COLORREF HSLtoRGB(double hue, double saturation, double lightness);
};
