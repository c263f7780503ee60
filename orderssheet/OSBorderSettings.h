#pragma once
#include <cmath>
#include <stdexcept>

// Which orders of a side count as "real" supply or demand in a window.
struct OSBorderSettings {
    static constexpr int kAroundPrice = 0;    // "odległość od kursu"
    static constexpr int kStaticLimits = 1;   // "widełki statyczne"

    float fraction = 0.25f;   // of the reference price; 0.25 = 25 %
    int kind = kStaticLimits; // any value but 0 means the static limits

    static bool IsValidFraction(float value) { return std::isfinite(value) && value >= 0.0f && value <= 1.0f; }
    // Both or nothing: a fraction outside [0, 1] throws std::invalid_argument
    // and leaves the band as it was.
    void Set(int newKind, float newFraction)
    {
        if (!IsValidFraction(newFraction))
            throw std::invalid_argument("Invalid argument!");
        kind = newKind;
        fraction = newFraction;
    }

    bool operator==(const OSBorderSettings&) const = default;
};
