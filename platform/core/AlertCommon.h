#pragma once

// Shared vocabulary of the alert types.
struct AlertCommon {
    // The side of an alert: what it signals. The values are stored in files
    // and passed to the display plug-ins.
    enum EDirectAlertType {
        edatSell = 0,
        edatBuy = 1,
        edatNone = 2,   // not fired yet / nothing to play
    };
};
