#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Asset;
class ProviderBase;
class XmlElement;

// The notification channels of a cloud alert (bits) and the option numbers
// that set them one at a time.
namespace CloudNotify {
inline constexpr std::uint8_t kPush = 0x02;
inline constexpr std::uint8_t kMail = 0x04;
inline constexpr std::uint8_t kSms = 0x10;
inline constexpr std::uint8_t kSound = 0x20;
inline constexpr std::uint8_t kWindow = 0x40;
// Options 0-4 are the channels above in this order, 5 the once flag.
inline constexpr int kOptionOnce = 5;
} // namespace CloudNotify

// The start side as the service codes it ('B', 'S', 'N') and as the program
// holds it (0 buy, 1 sell, 2 both, -1 none).
namespace CloudSide {
inline constexpr int kBuyCode = 66;
inline constexpr int kSellCode = 83;
inline constexpr int kBothCode = 78;
int FromServiceCode(int code);
} // namespace CloudSide

// Condition operators: the program's codes (0 ">", 1 "<", 2 ">=", 3 "<=",
// 4 "=", 5 "<>", -1 none) and the service's.
namespace CloudOperator {
int ToService(int programCode);
int FromService(int serviceCode);
} // namespace CloudOperator

// One cloud alert definition, as the service keeps it and the program
// shows it.
class CloudAlertData {
public:
    CloudAlertData();

    static std::wstring CreateUniqueId();
    void SetOption(int option, bool value);

    // Fills the fields from one "alertdefinition" item; a missing element
    // leaves its field alone.
    void ParseXml(const XmlElement& element);
    // "<request><alertdefinition>...</alertdefinition></request>" without a
    // declaration; an edit leaves the uniqueid out.
    static std::wstring BuildRequestXml(const CloudAlertData& definition, bool omitUniqueId);
    // What a definition's isin holds for an instrument: its ISIN, or its
    // short name when it has none.
    static std::wstring InstrumentKey(const Asset& asset);
    // Looks the instrument up among the provider's instruments by that key.
    static void FindInstrument(CloudAlertData& definition, const std::vector<Asset>& instruments,
                               const ProviderBase* provider);

    std::wstring name;
    std::wstring isin;
    std::wstring instrument;
    // The found instrument's short name, the symbol a popup shows: its long
    // name does not fit the popup's large type.
    std::wstring symbol;
    bool instrumentFound = false;
    bool markedForDeletion = false;
    std::int32_t precision = -1;
    std::int32_t serverId = 0;
    std::wstring uniqueId;
    bool once = false;
    std::int32_t status = 10;
    std::int32_t status2 = 0;
    bool sellEnabled = false;
    std::int32_t sellItemType = 0;
    std::int32_t sellOperator = -1;
    double sellValue = 0.0;
    bool buyEnabled = false;
    std::int32_t buyItemType = 0;
    std::int32_t buyOperator = -1;
    double buyValue = 0.0;
    std::uint8_t notifications = 0;
};
