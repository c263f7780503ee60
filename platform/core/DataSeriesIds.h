#pragma once

// Ids of the data series every provider shares (the series catalogue's
// built-in entries); providers add their own above these.
enum EDataSeriesId : int {
    dsiTime = 1,
    dsiPrice = 2,           // last trade price ("Kurs")
    dsiVolume = 3,          // volume of the last trade
    dsiOpenInterest = 4,    // "LOP"
    dsiTheoreticalOpen = 5, // "TKO"
    dsiOpen = 9,
    dsiHigh = 10,
    dsiLow = 11,
    dsiClose = 12,
    dsiReference = 13,
    dsiTurnover = 14,
    dsiTotalVolume = 15,
    dsiLowerLimit = 17,
    dsiUpperLimit = 18,
    // Best offers, levels 1 to 5 (add level - 1 to the first id).
    dsiBidPrice1 = 20,
    dsiAskPrice1 = 25,
    dsiBidVolume1 = 30,
    dsiAskVolume1 = 35,
    dsiBidCount1 = 40,
    dsiAskCount1 = 45,
    dsiTheoreticalVolume = 51, // "TWO"
};
