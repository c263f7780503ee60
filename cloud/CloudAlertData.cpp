/*
 * Converts cloud alert definitions between the service's XML and the program's fields. ParseXml
 * reads an item and translates its side, item type and operator codes; BuildRequestXml translates
 * them back for sending. The parsed item knows its instrument only by key, so FindInstrument has
 * to run after ParseXml to fill in the names and the precision from the provider's instruments.
 */
#include "cloud/CloudAlertData.h"

#include "cloud/CloudXml.h"
#include "platform/core/Asset.h"
#include "platform/core/DSProp.h"
#include "platform/core/ProviderBase.h"
#include "platform/net/XmlDom.h"
#include "platform/util/Guid.h"

#include <set>

namespace {

constexpr int kPriceSeriesId = 2;

// Only the low byte counts, and what falls outside 1-9 becomes 0, no condition: 262 & 0xFF gives
// 6, while 266 gives 10 and so 0.
int ItemTypeFromService(int code)
{
    const int low = code & 0xFF;
    return low >= 1 && low <= 9 ? low : 0;
}

int ItemTypeToService(int itemType)
{
    return itemType >= 0 && itemType <= 9 ? itemType : 0;
}

std::wstring Number(int value)
{
    return std::to_wstring(value);
}

void AppendValue(XmlDocument& document, const XmlElement& parent, const std::wstring& name,
                 const std::wstring& value)
{
    document.AppendChild(parent, name).SetText(value);
}

} // namespace

int CloudSide::FromServiceCode(int code)
{
    // The letter is in the low byte, so 322 (0x142) is masked to 66 and read as buy.
    switch (code & 0xFF) {
    case kBuyCode: return 0;
    case kSellCode: return 1;
    case kBothCode: return 2;
    default: return -1;
    }
}

// The two numberings swap 0 with 1 and 2 with 3, while 4 and 5 are the same in both. None (-1) is
// sent as 0, the code that "<" also uses; an unknown operator is sent as 6, which FromService
// reads as -1. A change here needs its counterpart in FromService.
int CloudOperator::ToService(int programCode)
{
    switch (programCode) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    case 5: return 5;
    case -1: return 0;
    default: return 6;
    }
}

int CloudOperator::FromService(int serviceCode)
{
    switch (serviceCode & 0xFF) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    case 5: return 5;
    default: return -1;
    }
}

CloudAlertData::CloudAlertData() : uniqueId(CreateUniqueId()) {}

std::wstring CloudAlertData::CreateUniqueId()
{
    std::wstring text = Guid::Convert(Guid::Create());
    std::erase_if(text, [](wchar_t c) { return c == L'-' || c == L'{' || c == L'}'; });
    return text;
}

// Changes one channel bit and leaves the others: with notifications 0x06, switching option 1
// (0x04) off leaves 0x02. An option number outside 0-5 is ignored.
void CloudAlertData::SetOption(int option, bool value)
{
    // The position in this array is the option number, so the order must match the one described
    // at CloudNotify.
    static constexpr std::uint8_t kBits[] = {CloudNotify::kPush, CloudNotify::kMail, CloudNotify::kSms,
                                             CloudNotify::kSound, CloudNotify::kWindow};
    if (option >= 0 && option < static_cast<int>(std::size(kBits))) {
        const std::uint8_t bit = kBits[option];
        notifications = value ? static_cast<std::uint8_t>(notifications | bit)
                              : static_cast<std::uint8_t>(notifications & ~bit);
    } else if (option == CloudNotify::kOptionOnce) {
        once = value;
    }
}

void CloudAlertData::ParseXml(const XmlElement& element)
{
    // The key may change below, so an earlier match no longer counts until FindInstrument has run
    // again.
    instrumentFound = false;
    CloudXml::ReadInt(element, L"status", status);
    CloudXml::ReadInt(element, L"status2", status2);
    CloudXml::ReadInt(element, L"id", serverId);
    CloudXml::ReadText(element, L"uniqueid", uniqueId);
    CloudXml::ReadText(element, L"name", name);
    CloudXml::ReadText(element, L"isin", isin);
    CloudXml::ReadText(element, L"instrument", instrument);
    int sideCode = 0;
    // Without a start side the rest is skipped: both sides, the notifications and the once flag
    // keep their earlier values. An unknown side code does not stop here; it disables both sides
    // and reading goes on.
    if (!CloudXml::ReadInt(element, L"start_from_side", sideCode))
        return;
    const int side = CloudSide::FromServiceCode(sideCode);
    int code = 0;
    buyEnabled = side == 0 || side == 2;
    if (buyEnabled) {
        // The variable code is shared by the reads below, so each result is used only when its own
        // read succeeded; otherwise a missing element would take over the previous element's
        // number.
        if (CloudXml::ReadInt(element, L"buy_item_type", code))
            buyItemType = ItemTypeFromService(code);
        if (CloudXml::ReadInt(element, L"buy_operator", code))
            buyOperator = CloudOperator::FromService(code);
        CloudXml::ReadDouble(element, L"buy_value", buyValue);
    }
    sellEnabled = side == 2 || side == 1;
    if (sellEnabled) {
        if (CloudXml::ReadInt(element, L"sell_item_type", code))
            sellItemType = ItemTypeFromService(code);
        if (CloudXml::ReadInt(element, L"sell_operator", code))
            sellOperator = CloudOperator::FromService(code);
        CloudXml::ReadDouble(element, L"sell_value", sellValue);
    }
    if (CloudXml::ReadInt(element, L"notifications", code))
        notifications = static_cast<std::uint8_t>(code & 0xFF);
    if (CloudXml::ReadInt(element, L"once", code))
        once = code == 1;
}

std::wstring CloudAlertData::BuildRequestXml(const CloudAlertData& definition, bool omitUniqueId)
{
    XmlDocument document;
    const XmlElement root = document.CreateRoot(L"request");
    const XmlElement item = document.AppendChild(root, L"alertdefinition");
    AppendValue(document, item, L"once", definition.once ? L"1" : L"0");
    if (!omitUniqueId)
        AppendValue(document, item, L"uniqueid", definition.uniqueId);
    AppendValue(document, item, L"isin", definition.isin);
    AppendValue(document, item, L"name", definition.name);
    // The buy code is the starting value, so it is also what goes out when neither side is
    // enabled.
    int side = CloudSide::kBuyCode;
    if (definition.buyEnabled && definition.sellEnabled)
        side = CloudSide::kBothCode;
    else if (definition.sellEnabled)
        side = CloudSide::kSellCode;
    AppendValue(document, item, L"start_from_side", Number(side));
    // Both sides' conditions are written whether or not the side is enabled; start_from_side tells
    // which of them apply.
    AppendValue(document, item, L"buy_item_type", Number(ItemTypeToService(definition.buyItemType)));
    AppendValue(document, item, L"buy_operator", Number(CloudOperator::ToService(definition.buyOperator)));
    AppendValue(document, item, L"buy_value", CloudXml::FormatDouble(definition.buyValue));
    AppendValue(document, item, L"sell_item_type", Number(ItemTypeToService(definition.sellItemType)));
    AppendValue(document, item, L"sell_operator", Number(CloudOperator::ToService(definition.sellOperator)));
    AppendValue(document, item, L"sell_value", CloudXml::FormatDouble(definition.sellValue));
    AppendValue(document, item, L"notifications", Number(definition.notifications));
    return document.ToText();
}

std::wstring CloudAlertData::InstrumentKey(const Asset& asset)
{
    return asset.GetIsin().empty() ? asset.GetShortName() : asset.GetIsin();
}

// The first instrument with a matching key wins. When one is found but there is no provider or no
// price series, the precision keeps its earlier value; when none has been found, it becomes 2.
void CloudAlertData::FindInstrument(CloudAlertData& definition, const std::vector<Asset>& instruments,
                                    const ProviderBase* provider)
{
    for (const Asset& asset : instruments) {
        if (InstrumentKey(asset) != definition.isin)
            continue;
        definition.instrument = asset.GetLongName();
        definition.symbol = asset.GetShortName();
        definition.instrumentFound = true;
        if (provider) {
            std::set<DSProp> series;
            provider->GetAssetSeries(asset, series);
            for (const DSProp& prop : series) {
                if (prop.GetSeriesID() == kPriceSeriesId) {
                    definition.precision = prop.GetPrecision();
                    break;
                }
            }
        }
        return;
    }
    if (!definition.instrumentFound)
        definition.precision = 2;
}
