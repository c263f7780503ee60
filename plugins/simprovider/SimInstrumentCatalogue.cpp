/*
 * Builds the fixed list of instruments that the simulated market runs on. The share tables are
 * turned into definitions first, then the indices over those shares, then the futures on the first
 * index, so a reference between instruments points at an earlier entry. Such references are
 * positions in the list, which makes the order of insertion part of the data. The start time
 * affects just the futures, whose quarterly series are picked from its Warsaw date.
 */
#include "plugins/simprovider/SimInstrumentCatalogue.h"

#include "plugins/simprovider/IsinCode.h"
#include "platform/util/WarsawClock.h"

#include <array>
#include <chrono>
#include <string>

using namespace std::chrono;

namespace {

// The order of the rows is significant: it sets each share's position in the catalogue, and the
// engine numbers the random streams by position. A row inserted in the middle therefore moves the
// instruments after it to other streams.
struct ShareRow {
    const wchar_t* ticker;
    const wchar_t* name;
    double price;
    double dailyVolatility;
    double sharesOutstanding;   // millions
};

// SIM20: the twenty largest companies.
constexpr std::array<ShareRow, 20> kLargeCaps{{
    {L"KRW", L"KOPALNIE RUD WIELUŃSKICH SA", 142.50, 0.022, 200.0},
    {L"BNW", L"BANK NADWIŚLAŃSKI SA", 48.20, 0.018, 1250.0},
    {L"RBT", L"RAFINERIA BAŁTYCKA SA", 67.80, 0.017, 1160.0},
    {L"EPM", L"ENERGIA POMORSKA SA", 9.84, 0.021, 1870.0},
    {L"TWR", L"TELEWARTA SA", 5.62, 0.015, 1310.0},
    {L"UZG", L"UBEZPIECZENIA ZGODA SA", 38.15, 0.014, 863.0},
    {L"KLS", L"SIEĆ SKLEPÓW KŁOS SA", 205.40, 0.019, 96.0},
    {L"GWM", L"GRY WARMIŃSKIE SA", 412.00, 0.028, 101.0},
    {L"OPZ", L"ODZIEŻ PRUSZKÓW SA", 1250.00, 0.020, 18.5},
    {L"BKZ", L"BANK MAZOWIECKI SA", 96.40, 0.019, 42.3},
    {L"BKW", L"BANK KRAKOWSKI SA", 27.35, 0.020, 212.0},
    {L"CHT", L"CHEMIA TORUŃ SA", 18.72, 0.023, 98.0},
    {L"GZZ", L"GAZOWNICTWO ZACHODNIE SA", 6.14, 0.016, 5780.0},
    {L"MZL", L"MIEDZIOWNIA ZŁOTORYJA SA", 88.60, 0.024, 64.0},
    {L"LWS", L"LOGISTYKA WISŁA SA", 54.30, 0.018, 77.0},
    {L"FPD", L"FARMACJA PODLASKA SA", 131.20, 0.017, 40.0},
    {L"DWR", L"DEWELOPER WARTA SA", 22.48, 0.021, 330.0},
    {L"IKS", L"INFOSYSTEMY KASZUBSKIE SA", 310.50, 0.022, 28.0},
    {L"PLB", L"PALIWA LUBELSKIE SA", 3.87, 0.026, 1540.0},
    {L"EGS", L"ENERGETYKA GÓRNOŚLĄSKA SA", 12.06, 0.020, 415.0},
}};

// These rows feed SIMMID and SIMALL. The search for banks runs over the large caps alone, so a
// bank added here would not enter SIMBNK.
constexpr std::array<ShareRow, 13> kMidCaps{{
    {L"MKL", L"MEBLE KALISKIE SA", 74.20, 0.021, 24.0},
    {L"CKJ", L"CUKROWNIE KUJAWSKIE SA", 16.90, 0.019, 60.0},
    {L"BSD", L"BROWAR SUDECKI SA", 33.40, 0.016, 31.0},
    {L"WOP", L"WALCOWNIA OPOLSKA SA", 8.42, 0.025, 140.0},
    {L"PMZ", L"PAPIERNIA MAZURSKA SA", 41.70, 0.020, 26.0},
    {L"OPH", L"OKNA PODHALE SA", 2.96, 0.028, 310.0},
    {L"SGB", L"STUDIO GIER BURSZTYN SA", 188.00, 0.032, 9.5},
    {L"NKZ", L"NAWOZY KOZIENICE SA", 24.10, 0.022, 45.0},
    {L"TLZ", L"TEKSTYLIA ŁÓDZKIE SA", 0.874, 0.035, 820.0},
    {L"WBA", L"WIATR BAŁTYK SA", 11.30, 0.027, 120.0},
    {L"HSB", L"HUTA SZKŁA BIESZCZADY SA", 6.71, 0.024, 88.0},
    {L"BTW", L"BIOTECH WROCŁAW SA", 57.90, 0.034, 15.0},
    {L"MLW", L"MLECZARNIE WARMIŃSKIE SA", 19.45, 0.015, 52.0},
}};

// Update rates (per second) and typical trade values (PLN) by kind.
constexpr double kLargeCapRate = 3.0;
constexpr double kMidCapRate = 1.0;
constexpr double kIndexRate = 1.0;
constexpr double kFutureRate = 4.0;
constexpr double kLargeCapTradeValue = 25000.0;
constexpr double kMidCapTradeValue = 8000.0;
constexpr double kFutureTradeValue = 150000.0;
constexpr double kFutureMultiplier = 20.0;   // PLN per index point
// Contracts open in the nearest series and the two after it: the nearest
// holds most of them until the roll.
constexpr double kFutureOpenInterest[] = {62000.0, 9400.0, 1800.0};
constexpr double kShareMaxDrift = 0.08;

// Cuts each wide character down to a char, which is right for ASCII alone. Tickers qualify; the
// long names with their Polish letters do not.
std::string Narrow(const std::wstring& ascii)
{
    return std::string(ascii.begin(), ascii.end());
}

SimInstrumentDef Share(const ShareRow& row, double rate, double tradeValue)
{
    SimInstrumentDef def;
    def.kind = SimInstrumentKind::Share;
    def.ticker = row.ticker;
    def.longName = row.name;
    // An ISIN has 11 characters before its check digit, here 2 + 3 + 6 as in PLKRW000001, so a
    // share's ticker has to be three characters long.
    def.isin = IsinCode::Complete("PL" + Narrow(def.ticker) + "000001");
    def.basePrice = row.price;
    def.dailyVolatility = row.dailyVolatility;
    def.maxDrift = kShareMaxDrift;
    // Shares take the market factor in full. Indices and futures keep 0, because the market's
    // moves reach them through the share prices.
    def.marketBeta = 1.0;
    def.updatesPerSecond = rate;
    def.typicalTradeValue = tradeValue;
    def.sharesOutstanding = row.sharesOutstanding;
    return def;
}

// Volatility and drift stay at 0: an index has no moves of its own, and the engine computes its
// value from the constituents, scaled to give `start` at their reference prices.
SimInstrumentDef Index(const wchar_t* ticker, const wchar_t* name, int number, double start,
                       std::vector<std::uint32_t> constituents)
{
    SimInstrumentDef def;
    def.kind = SimInstrumentKind::Index;
    def.ticker = ticker;
    def.longName = name;
    // The prefix has 10 characters, so `number` must be a single digit to fill the 11 before the
    // check digit.
    def.isin = IsinCode::Complete("PL99999990" + std::to_string(number));
    def.basePrice = start;
    def.updatesPerSecond = kIndexRate;
    def.constituents = std::move(constituents);
    return def;
}

local_days ThirdFriday(year_month ym)
{
    return local_days{year_month_weekday{ym.year(), ym.month(), weekday_indexed{Friday, 3}}};
}

// The next three quarterly series (March, June, September, December) whose
// expiry day (the third Friday) is not yet past.
std::vector<year_month> FutureSeries(SimTime start)
{
    // The calendar day is taken in Warsaw time, since around midnight it can differ from the UTC
    // day.
    const local_days today = floor<days>(WarsawClock::ToLocal(start));
    const year_month_day date{today};
    // Rounds the month up to the end of its quarter: January gives (1 + 2) / 3 * 3 = 3, March
    // stays 3, April gives 6 and December stays 12.
    year_month ym{date.year(), month{(static_cast<unsigned>(date.month()) + 2) / 3 * 3}};
    // The comparison is strict, so a series is still listed on its expiry day. In 2025 the March
    // series is the nearest up to Friday the 21st, and June from the 22nd.
    if (ThirdFriday(ym) < today)
        ym += months{3};
    std::vector<year_month> series;
    for (std::size_t i = 0; i < std::size(kFutureOpenInterest); ++i, ym += months{3})
        series.push_back(ym);
    return series;
}

SimInstrumentDef Future(year_month series, std::uint32_t underlying, double indexStart, double openInterest)
{
    static constexpr const char* kMonthCodes = "HMUZ";
    // March, June, September and December map to positions 0 to 3, thus H, M, U and Z. Another
    // month must not get here: for January the unsigned subtraction would wrap far past the
    // string.
    const char code = kMonthCodes[static_cast<unsigned>(series.month()) / 3 - 1];
    const int yy = static_cast<int>(series.year()) % 100;
    // The padding keeps the year at two digits, which the ISIN stem below needs for its length of
    // 11: 6 + 1 + 2 + 2.
    const std::string yearText = (yy < 10 ? "0" : "") + std::to_string(yy);
    const std::string ticker = std::string("FS20") + code + yearText;
    const unsigned monthNumber = static_cast<unsigned>(series.month());

    SimInstrumentDef def;
    def.kind = SimInstrumentKind::Future;
    def.ticker = std::wstring(ticker.begin(), ticker.end());
    def.longName = L"KONTRAKT TERMINOWY NA INDEKS SIM20, SERIA " + std::wstring(monthNumber < 10 ? L"0" : L"") +
                   std::to_wstring(monthNumber) + L"/" + std::to_wstring(static_cast<int>(series.year()));
    def.isin = IsinCode::Complete("PLSF20" + std::string(1, code) + yearText + "00");
    def.basePrice = indexStart;
    def.dailyVolatility = 0.004;
    // A future's deviation is measured from its index, not from a fixed anchor: 0.003 at 2450
    // points is a gap of about 7 points.
    def.maxDrift = 0.003;
    def.updatesPerSecond = kFutureRate;
    def.typicalTradeValue = kFutureTradeValue;
    def.multiplier = kFutureMultiplier;
    def.underlying = underlying;
    def.openInterest = openInterest;
    return def;
}

}   // namespace

SimInstrumentCatalogue SimInstrumentCatalogue::Warsaw(SimTime start)
{
    std::vector<SimInstrumentDef> all;
    std::vector<std::uint32_t> large, mid, banks, every;
    for (const ShareRow& row : kLargeCaps) {
        // Taken before the push, the size is the position the share is about to get.
        large.push_back(static_cast<std::uint32_t>(all.size()));
        // Membership hangs on the name's first letters, so renaming a company can change SIMBNK.
        if (std::wstring_view(row.name).starts_with(L"BANK"))
            banks.push_back(large.back());
        all.push_back(Share(row, kLargeCapRate, kLargeCapTradeValue));
    }
    for (const ShareRow& row : kMidCaps) {
        mid.push_back(static_cast<std::uint32_t>(all.size()));
        all.push_back(Share(row, kMidCapRate, kMidCapTradeValue));
    }
    every = large;
    every.insert(every.end(), mid.begin(), mid.end());

    constexpr double kSim20Start = 2450.0;
    // Must be read right before SIM20 is added; the futures keep this position as their
    // underlying.
    const auto sim20 = static_cast<std::uint32_t>(all.size());
    all.push_back(Index(L"SIM20", L"INDEKS SIM20 – NAJWIĘKSZE SPÓŁKI", 1, kSim20Start, large));
    all.push_back(Index(L"SIMMID", L"INDEKS SIMMID – ŚREDNIE SPÓŁKI", 2, 6120.0, mid));
    all.push_back(Index(L"SIMALL", L"INDEKS SIMALL – WSZYSTKIE SPÓŁKI", 3, 84200.0, every));
    all.push_back(Index(L"SIMBNK", L"INDEKS SIMBNK – BANKI", 4, 9870.0, banks));
    const std::vector<year_month> series = FutureSeries(start);
    for (std::size_t i = 0; i < series.size(); ++i)
        all.push_back(Future(series[i], sim20, kSim20Start, kFutureOpenInterest[i]));
    return SimInstrumentCatalogue(std::move(all));
}

SimInstrumentCatalogue::SimInstrumentCatalogue(std::vector<SimInstrumentDef> instruments)
    : m_instruments(std::move(instruments))
{
}

// Exact, case-sensitive comparison in list order; the first match wins. The result is the position
// that At takes.
std::optional<std::uint32_t> SimInstrumentCatalogue::Find(std::wstring_view ticker) const
{
    for (std::size_t i = 0; i < m_instruments.size(); ++i)
        if (m_instruments[i].ticker == ticker)
            return static_cast<std::uint32_t>(i);
    return std::nullopt;
}
