/*
 * Turns a session record into a flat run of bytes and back, refusing anything that does not add
 * up. ToBytes writes the fields through Writer in a fixed order and seals them with a checksum;
 * FromBytes tests the leading mark and the checksum first, then reads through Reader in the same
 * order. The Put and Get helpers are pairs and must change together, along with kVersion. Numbers
 * are stored as they lie in memory, so the byte order is that of the machine. After the bytes are
 * read, the IsSound checks judge whether the values make sense.
 */
#include "plugins/simprovider/SimSessionRecord.h"

#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

constexpr std::string_view kMagic = "VALMORO-SIM-SESSION";
constexpr std::uint32_t kVersion = 1;
// A day has 1440 minutes; more bars or instruments than a catalogue could
// hold mean a spoilt count, refused before anything is allocated for it.
constexpr std::uint32_t kMostBars = 24 * 60;
constexpr std::uint32_t kMostInstruments = 10'000;
constexpr std::uint32_t kMostTickerBytes = 64;
// A bar's time and six numbers.
constexpr std::size_t kBarBytes = sizeof(std::int64_t) + 6 * sizeof(double);
// Days from 1970 up to the year 4000: beyond them a day is spoilt.
constexpr std::int64_t kLastDay = 741'000;
constexpr std::int64_t kDayMicroseconds = 86'400'000'000LL;

// The time (UTC) of a record lies in its local day, give or take the zone.
bool TimeFitsDay(std::int64_t time, std::int64_t day)
{
    // Warsaw midnight falls at 22:00 or 23:00 UTC of the day before, hence the day allowed in
    // front. For day 20000 the time may lie from the start of day 19999 to the start of day 20002.
    // The caller checks the day against kLastDay first, which keeps these products near 6.4e16 at
    // most, well inside 64 bits.
    return time >= (day - 1) * kDayMicroseconds && time <= (day + 2) * kDayMicroseconds;
}

// FNV-1a over the bytes taken eight at a time (a day's record is megabytes,
// read beside the start): any byte changed or lost changes it.
std::uint64_t Checksum(std::string_view bytes)
{
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::size_t at = 0;
    // Whole words first, the rest byte by byte: 20 bytes make two words and four single steps.
    // Adding to the index before comparing avoids subtracting from a size that may be below eight.
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copied because the bytes need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    // The cast keeps a byte such as 0xFF from being sign-extended, which would disturb the upper
    // bits of the hash.
    for (; at < bytes.size(); ++at)
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    return hash;
}

// Appends values back to back, without padding or type marks, so only the order of the calls tells
// the reader what comes next.
class Writer {
public:
    explicit Writer(std::size_t size) { m_out.reserve(size); }

    template <class T>
    void Put(T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const char*>(&value);
        m_out.append(bytes, sizeof value);
    }
    void PutText(std::string_view text)
    {
        Put(static_cast<std::uint32_t>(text.size()));
        m_out.append(text);
    }
    std::string& Bytes() { return m_out; }

private:
    std::string m_out;
};

// Takes values off the front of a view it does not own; the bytes must outlive it. A Get that
// finds too few bytes returns false and leaves both the value and the position alone.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_in(bytes) {}

    template <class T>
    bool Get(T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (m_in.size() < sizeof value)
            return false;
        std::memcpy(&value, m_in.data(), sizeof value);
        m_in.remove_prefix(sizeof value);
        return true;
    }
    bool GetText(std::string& text, std::uint32_t most)
    {
        std::uint32_t size = 0;
        // The length is held against the limit and against the bytes left before anything is
        // copied, so a spoilt one allocates nothing.
        if (!Get(size) || size > most || m_in.size() < size)
            return false;
        text.assign(m_in.substr(0, size));
        m_in.remove_prefix(size);
        return true;
    }
    bool AtEnd() const { return m_in.empty(); }

private:
    std::string_view m_in;
};

void PutQuote(Writer& out, const SimQuote& quote)
{
    // The widths are spelled out to fix the layout whatever the field types are: 84 bytes for a
    // quote.
    out.Put<std::int64_t>(quote.tradeTime.time_since_epoch().count());
    for (const SimPrice price : {quote.last, quote.open, quote.high, quote.low, quote.reference})
        out.Put<std::int64_t>(price);
    out.Put<std::int64_t>(quote.lastVolume);
    out.Put<std::int64_t>(quote.volume);
    out.Put<std::uint32_t>(quote.trades);
    out.Put<double>(quote.turnover);
    out.Put<std::int64_t>(quote.openInterest);
}

bool GetQuote(Reader& in, SimQuote& quote)
{
    std::int64_t tradeTime = 0;
    if (!in.Get(tradeTime))
        return false;
    quote.tradeTime = SimTime{SimDuration{tradeTime}};
    // Get takes its width from the field it fills, so changing a field's type in SimQuote shifts
    // all that follows unless PutQuote is changed to match.
    for (SimPrice* price : {&quote.last, &quote.open, &quote.high, &quote.low, &quote.reference})
        if (!in.Get(*price))
            return false;
    return in.Get(quote.lastVolume) && in.Get(quote.volume) && in.Get(quote.trades) && in.Get(quote.turnover) &&
           in.Get(quote.openInterest);
}

void PutBar(Writer& out, const PriceBar& bar)
{
    out.Put<std::int64_t>(bar.time.GetMilliseconds());
    for (const double value : {bar.open, bar.high, bar.low, bar.close, bar.volume, bar.openInterest})
        out.Put<double>(value);
}

bool GetBar(Reader& in, PriceBar& bar)
{
    std::int64_t ms = 0;
    if (!in.Get(ms))
        return false;
    bar.time = NDateTime::FromMilliseconds(ms);
    for (double* value : {&bar.open, &bar.high, &bar.low, &bar.close, &bar.volume, &bar.openInterest})
        if (!in.Get(*value))
            return false;
    return true;
}

bool IsSound(const SimQuote& quote)
{
    // Zero passes in every field here, unlike in a bar, whose low must be above zero.
    const bool prices = quote.last >= 0 && quote.open >= 0 && quote.low >= 0 && quote.high >= quote.low &&
                        quote.reference >= 0;
    return prices && quote.volume >= 0 && quote.lastVolume >= 0 && quote.openInterest >= 0 &&
           std::isfinite(quote.turnover) && quote.turnover >= 0.0;
}

bool IsSound(const std::vector<PriceBar>& bars, const NDateTime& dayStart, const NDateTime& dayEnd)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const PriceBar& bar = bars[i];
        const bool numbers = std::isfinite(bar.open) && std::isfinite(bar.high) && std::isfinite(bar.low) &&
                             std::isfinite(bar.close) && std::isfinite(bar.volume) && std::isfinite(bar.openInterest);
        // NaN makes every comparison false and would slip through these tests, so the finite check
        // is needed beside them. Times must rise strictly within the day: a repeated minute is
        // refused, and so is a bar at the next midnight. No bars at all is sound.
        if (!numbers || bar.low <= 0.0 || bar.high < bar.low || bar.volume < 0.0 || bar.time < dayStart ||
            !(bar.time < dayEnd) || (i > 0 && !(bars[i - 1].time < bar.time)))
            return false;
    }
    return true;
}

NDateTime DayStart(std::chrono::local_days day)
{
    // The local day is counted from 1970 with no zone applied, and the bar times checked against
    // it must follow the same count.
    return NDateTime::FromMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch()).count());
}

}   // namespace

std::string SimSessionRecord::ToBytes() const
{
    // Sized at once: a day of bars is megabytes, grown piecemeal it would be
    // copied over and over.
    std::size_t size = kMagic.size() + 64;
    // Apart from its ticker and bars an instrument takes 92 bytes, the quote and two 4-byte
    // counts, so 128 leaves room. A full day of 1440 bars adds 80,640.
    for (const Instrument& instrument : instruments)
        size += 128 + instrument.ticker.size() * 4 + instrument.bars.size() * kBarBytes;
    Writer out(size);
    out.Bytes().append(kMagic);
    out.Put(kVersion);
    out.Put(seed);
    out.Put<std::int64_t>(day.time_since_epoch().count());
    out.Put<std::int64_t>(time.time_since_epoch().count());
    out.Put(static_cast<std::uint32_t>(instruments.size()));
    for (const Instrument& instrument : instruments) {
        out.PutText(TextHelper::ToUtf8(instrument.ticker));
        PutQuote(out, instrument.quote);
        out.Put(static_cast<std::uint32_t>(instrument.bars.size()));
        for (const PriceBar& bar : instrument.bars)
            PutBar(out, bar);
    }
    // Comes last, since the checksum covers everything written before it.
    Seal(out.Bytes());
    // Bytes returns a reference, so without the move the whole record would be copied.
    return std::move(out.Bytes());
}

void SimSessionRecord::Seal(std::string& bytes)
{
    // Computed before the append, so it does not cover itself. Sealing twice would leave eight
    // surplus bytes, which FromBytes refuses.
    const std::uint64_t checksum = Checksum(bytes);
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
}

std::optional<SimSessionRecord> SimSessionRecord::FromBytes(std::string_view bytes, std::wstring& error)
{
    if (!bytes.starts_with(kMagic)) {
        error = L"to nie jest zapis sesji symulacji";
        return std::nullopt;
    }
    std::uint64_t stored = 0;
    // The maximum keeps the subtraction from wrapping below zero. The mark alone, 19 bytes, leaves
    // a body of 11 and is refused below as too short.
    const std::string_view body = bytes.substr(0, std::max(bytes.size(), sizeof stored) - sizeof stored);
    if (body.size() > kMagic.size())
        std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    if (body.size() <= kMagic.size() || stored != Checksum(body)) {
        error = L"plik jest niepełny albo uszkodzony";
        return std::nullopt;
    }
    Reader in(body.substr(kMagic.size()));
    std::uint32_t version = 0;
    if (!in.Get(version) || version != kVersion) {
        error = L"nieznana wersja zapisu (" + std::to_wstring(version) + L")";
        return std::nullopt;
    }
    SimSessionRecord record;
    std::int64_t day = 0;
    std::int64_t time = 0;
    std::uint32_t count = 0;
    // The order matters: the day's range is checked before TimeFitsDay multiplies by it, and the
    // count before the loop relies on it.
    if (!in.Get(record.seed) || !in.Get(day) || !in.Get(time) || !in.Get(count) || count > kMostInstruments ||
        day < 0 || day > kLastDay || !TimeFitsDay(time, day)) {
        error = L"błędny nagłówek zapisu";
        return std::nullopt;
    }
    record.day = std::chrono::local_days{std::chrono::days{day}};
    record.time = SimTime{SimDuration{time}};
    const NDateTime dayStart = DayStart(record.day);
    const NDateTime dayEnd = DayStart(record.day + std::chrono::days{1});
    for (std::uint32_t i = 0; i < count; ++i) {
        Instrument& instrument = record.instruments.emplace_back();
        std::string ticker;
        std::uint32_t bars = 0;
        if (!in.GetText(ticker, kMostTickerBytes) || !TextHelper::TryFromUtf8(ticker, instrument.ticker) ||
            !GetQuote(in, instrument.quote) || !in.Get(bars) || bars > kMostBars) {
            error = L"błędny zapis instrumentu nr " + std::to_wstring(i + 1);
            return std::nullopt;
        }
        // The count was held to kMostBars just above, so this resize stays small even for a spoilt
        // record.
        instrument.bars.resize(bars);
        for (PriceBar& bar : instrument.bars)
            if (!GetBar(in, bar)) {
                error = L"błędne świece instrumentu " + instrument.ticker;
                return std::nullopt;
            }
        // A matching checksum shows only that the bytes are as they were sealed, so the values are
        // judged separately.
        if (!IsSound(instrument.quote) || !IsSound(instrument.bars, dayStart, dayEnd)) {
            error = L"błędne notowania instrumentu " + instrument.ticker;
            return std::nullopt;
        }
    }
    if (!in.AtEnd()) {
        error = L"nadmiarowe dane po ostatnim instrumencie";
        return std::nullopt;
    }
    return record;
}
