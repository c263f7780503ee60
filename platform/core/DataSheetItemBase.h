#pragma once
#include <string>

// One individual order of an instrument's book as a provider hands it to an
// IOrdersSheetReceiver: side 0 sells (supply), side 1 buys (demand). The
// order key starts with the order's UTC time as "YYYYMMDDhhmmss"; the rest
// is the provider's. A feed gives ids to all of its orders or to none.
class DataSheetItemBase {
public:
    DataSheetItemBase() = default;
    DataSheetItemBase(int side, std::string orderKey, std::string orderId, double sheetPrice, double orderPrice,
                      double volume, bool peg = false)
        : m_side(side),
          m_orderKey(std::move(orderKey)),
          m_orderId(std::move(orderId)),
          m_sheetPrice(sheetPrice),
          m_orderPrice(orderPrice),
          m_volume(volume),
          m_peg(peg)
    {
    }
    virtual ~DataSheetItemBase() = default;

    int GetSide() const { return m_side; }
    // The price at which the order counts in the sheet; negative: none.
    double GetSheetPrice() const { return m_sheetPrice; }
    // The order's own limit; -100.0 marks a "PKC" and -20.0 a "PCR" order.
    double GetOrderPrice() const { return m_orderPrice; }
    double GetVolume() const { return m_volume; }
    unsigned char GetPEG() const { return m_peg ? 1 : 0; }
    std::string GetOrderId() const { return m_orderId; }
    std::string GetOrderKey() const { return m_orderKey; }
    // The same without a copy, for receivers on a hot path.
    const std::string& OrderIdRef() const { return m_orderId; }
    const std::string& OrderKeyRef() const { return m_orderKey; }

    void SetSide(int side) { m_side = side; }
    void SetOrderKey(std::string key) { m_orderKey = std::move(key); }
    void SetOrderId(std::string id) { m_orderId = std::move(id); }
    void SetSheetPrice(double price) { m_sheetPrice = price; }
    void SetOrderPrice(double price) { m_orderPrice = price; }
    void SetVolume(double volume) { m_volume = volume; }
    void SetPEG(bool peg) { m_peg = peg; }

private:
    int m_side = 0;
    std::string m_orderKey;
    std::string m_orderId;
    double m_sheetPrice = 0.0;
    double m_orderPrice = 0.0;
    double m_volume = 0.0;
    bool m_peg = false;
};
