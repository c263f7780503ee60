/*
 * Converts colours between RGB bytes and hue, saturation and lightness fractions. HSLtoRGB finds
 * the lowest and highest channel values, p and q, and HueToChannel reads each channel between them
 * at hues a third of a turn apart.
 */
#include "platform/kit/DrawHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

double HueToChannel(double p, double q, double t)
{
    // One wrap is enough for a hue from 0 to 1 shifted by a third.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::uint8_t ToByte(double channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

} // namespace

void DrawHelpers::RGBtoHSL(COLORREF color, double& hue, double& saturation, double& lightness)
{
    const double r = GetRValue(color) / 255.0;
    const double g = GetGValue(color) / 255.0;
    const double b = GetBValue(color) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    lightness = (high + low) / 2;
    // Grey has no hue, and its zero range would be a divisor below.
    if (high == low) {
        hue = saturation = 0;
        return;
    }
    const double range = high - low;
    saturation = lightness > 0.5 ? range / (2 - high - low) : range / (high + low);
    // The strongest channel picks the sector. Magenta (255, 0, 255) gives -1 + 6 = 5, then 5 / 6;
    // without the 6 the hue would be negative.
    if (high == r)
        hue = (g - b) / range + (g < b ? 6 : 0);
    else if (high == g)
        hue = (b - r) / range + 2;
    else
        hue = (r - g) / range + 4;
    hue /= 6;
}

COLORREF DrawHelpers::HSLtoRGB(double hue, double saturation, double lightness)
{
    if (saturation == 0) {
        const std::uint8_t grey = ToByte(lightness);
        return RGB(grey, grey, grey);
    }
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return RGB(ToByte(HueToChannel(p, q, hue + 1.0 / 3)), ToByte(HueToChannel(p, q, hue)),
               ToByte(HueToChannel(p, q, hue - 1.0 / 3)));
}
