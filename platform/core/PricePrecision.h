#pragma once

class Asset;

// How many decimals a price of an instrument is written with, wherever the
// program shows one (the quote table's price columns, a chart's header,
// marker and crosshair): as many as the instrument's provider gives its
// price series. Computed values (an indicator's) may need more. UI thread
// only.
class PricePrecision {
public:
    static constexpr int kUnknown = -1;

    // The decimals of the instrument's prices; kUnknown without a provider
    // or when the provider does not say.
    static int Of(const Asset& asset);
};
