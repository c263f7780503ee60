#pragma once

// The reference prices of an instrument's book, as the feed last gave them.
struct OSAdditionalData {
    double lowerLimit = 0.0;    // series 17; 0 = none
    double upperLimit = 0.0;    // series 18; 0 = none
    double lastPrice = -1.0;    // series 2 "Kurs"; -1 = none
    double tkoPrice = -1.0;     // series 5 "TKO"; -1 = none
    bool extraData = false;     // prices arrived since the last rebuild
};
