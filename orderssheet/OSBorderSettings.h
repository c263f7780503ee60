#pragma once

// Which orders of a side count as "real" supply or demand in a window.
struct OSBorderSettings {
    static constexpr int kAroundPrice = 0;    // "odległość od kursu"
    static constexpr int kStaticLimits = 1;   // "widełki statyczne"

    float fraction = 0.25f;   // of the reference price; 0.25 = 25 %
    int kind = kStaticLimits; // any value but 0 means the static limits

    bool operator==(const OSBorderSettings&) const = default;
};
