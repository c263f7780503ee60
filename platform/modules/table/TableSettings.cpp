/*
 * Holds one table's settings in memory and moves them to and from a Settings tree or a file. Save
 * writes lists as a Count with numbered entries, and Load reads them back with every count
 * clamped, dropping entries that would break the table's rules: one column per field, one non-zero
 * id per instrument. Load fills a separate object and replaces this one at the end, so a failed
 * load changes nothing. Columns are read before instruments, because merges and notes are kept
 * only for fields that have a column.
 */
#include "platform/modules/table/TableSettings.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/core/Settings.h"
#include "platform/modules/table/TableFieldType.h"

#include <algorithm>

namespace {

// More would be a damaged file rather than a table anyone reads.
constexpr int kMaxColumns = 200;
constexpr int kMaxInstruments = 5000;
constexpr int kMaxWidth = 2000;
constexpr int kMaxLinkedWindows = 1000;

// T comes from the fallback, so its type matters: 0u reads an unsigned and 0 an int. A fallback of
// {} gives nothing to deduce from, so such calls name the type themselves.
template <typename T>
T Read(const Settings& node, const wchar_t* key, T fallback)
{
    return node.Exists(key) ? static_cast<T>(node[key]) : fallback;
}

// The windows a table drives: the list, or the one window of a file that
// kept one; no number twice, none that is 0.
std::vector<unsigned> ReadLinkedWindowIds(const Settings& node)
{
    std::vector<unsigned> ids;
    // Keeps the first occurrence and the order: 4, 0, 7, 4 becomes 4, 7.
    const auto add = [&ids](unsigned id) {
        if (id != 0 && std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    };
    // The single id goes through the same check, so a missing or zero one gives an empty list.
    if (!node.Exists(L"LinkedWindows")) {
        add(Read(node, L"LinkedWindowId", 0u));
        return ids;
    }
    const Settings& linked = node[L"LinkedWindows"];
    // A negative count becomes 0 and a huge one stops at the limit, so a damaged number cannot
    // drive the loop below for long.
    const int count = std::clamp(Read(linked, L"Count", 0), 0, kMaxLinkedWindows);
    for (int i = 0; i < count; ++i)
        add(Read(linked, (L"Id" + std::to_wstring(i)).c_str(), 0u));
    return ids;
}

} // namespace

std::vector<TableSettings::Column> TableSettings::DefaultColumns()
{
    return {{TableFieldType::kName, {}, 90},  {dsiTime, {}, 70},       {dsiPrice, {}, 70},
            {TableFieldType::kChangePercent, {}, 70}, {dsiVolume, {}, 70}, {dsiBidVolume1, {}, 80},
            {dsiBidPrice1, {}, 70}, {dsiAskPrice1, {}, 70},       {dsiAskVolume1, {}, 90},
            {dsiOpen, {}, 70},      {dsiHigh, {}, 70},            {dsiLow, {}, 70},
            {dsiReference, {}, 80}, {dsiTotalVolume, {}, 100},     {dsiTurnover, {}, 110}};
}

// An instrument is the same when provider and ticker both match exactly, including case; a hidden
// one counts as present too, and its id is returned with nothing changed.
unsigned TableSettings::AddInstrument(const std::wstring& provider, const std::wstring& ticker)
{
    const auto found = std::ranges::find_if(instruments, [&](const Instrument& instrument) {
        return instrument.provider == provider && instrument.ticker == ticker;
    });
    if (found != instruments.end())
        return found->id;
    Instrument& added = instruments.emplace_back();
    added.id = nextInstrumentId;
    added.provider = provider;
    added.ticker = ticker;
    // The new row takes the current number and the counter moves past it: with nextInstrumentId at
    // 4 the row gets 4 and the next one 5. The counter does not go back when a row is removed,
    // which keeps ids from being reused.
    return nextInstrumentId++;
}

// The pointer leads into the vector, so adding or removing instruments can invalidate it. Null
// when no row has the id.
TableSettings::Instrument* TableSettings::FindInstrument(unsigned id)
{
    const auto found = std::ranges::find(instruments, id, &Instrument::id);
    return found == instruments.end() ? nullptr : &*found;
}

const TableSettings::Instrument* TableSettings::FindInstrument(unsigned id) const
{
    // Casting const away is harmless here because the other overload only searches, and the result
    // becomes const again on return.
    return const_cast<TableSettings*>(this)->FindInstrument(id);
}

// Answers the first match; Load keeps fields unique, so there it is the sole one. As with
// instruments, the pointer does not outlive a change of the vector.
TableSettings::Column* TableSettings::FindColumn(int field)
{
    const auto found = std::ranges::find(columns, field, &Column::field);
    return found == columns.end() ? nullptr : &*found;
}

void TableSettings::DropNotesOf(int field)
{
    // Erasing a field that an instrument has no note or merge for does nothing, so no check is
    // needed first.
    for (Instrument& instrument : instruments) {
        instrument.notes.erase(field);
        instrument.merged.erase(field);
    }
}

// The starting column may itself be hidden; only the columns after it are tested. With columns 0,
// 5 (hidden) and 7, field 0 answers 7, while 7, being last, answers kNoSort, as does a field with
// no column.
int TableSettings::NextShownField(int field) const
{
    auto it = std::find_if(columns.begin(), columns.end(), [field](const Column& c) { return c.field == field; });
    if (it == columns.end())
        return kNoSort;
    it = std::find_if(std::next(it), columns.end(), [](const Column& c) { return !c.hidden; });
    return it == columns.end() ? kNoSort : it->field;
}

bool TableSettings::HasNotes() const
{
    return std::any_of(instruments.begin(), instruments.end(), [](const Instrument& i) { return !i.notes.empty(); });
}

// Empty headers, merges, notes and links, and a narrowed flag that is off, are left out; Load
// gives the same defaults when their keys are absent. A key renamed here must be renamed in Load
// as well.
void TableSettings::Save(Settings& node) const
{
    node[L"Name"] = name;
    node[L"PricePrecision"] = pricePrecision;
    node[L"StyleId"] = styleId;
    node[L"OfferLineIcons"] = offerLineIcons;
    node[L"ReferenceTrend"] = referenceTrend;
    node[L"Autoscroll"] = autoscroll;
    node[L"RowCursor"] = rowCursor;
    node[L"ScrollBarVisible"] = scrollBarVisible;
    node[L"FieldTypeWindow"] = fieldTypeWindowVisible;
    node[L"Colouring"] = colouring;
    node[L"ColumnsLocked"] = columnsLocked;
    // "LinkedWindowId" names the first, as files with a single link did.
    if (!linkedWindowIds.empty()) {
        node[L"LinkedWindowId"] = linkedWindowIds.front();
        Settings& linked = node[L"LinkedWindows"];
        linked[L"Count"] = static_cast<int>(linkedWindowIds.size());
        for (std::size_t i = 0; i < linkedWindowIds.size(); ++i)
            linked[L"Id" + std::to_wstring(i)] = linkedWindowIds[i];
    }
    node[L"SortField"] = sortField;
    node[L"SortAscending"] = sortAscending;
    node[L"AutoSort"] = autoSort;
    node[L"NextInstrumentId"] = nextInstrumentId;
    Settings& columnsNode = node[L"Columns"];
    columnsNode[L"Count"] = static_cast<int>(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        Settings& one = columnsNode[L"Column" + std::to_wstring(i)];
        one[L"Field"] = columns[i].field;
        if (!columns[i].header.empty())
            one[L"Header"] = columns[i].header;
        one[L"Width"] = columns[i].width;
        one[L"Hidden"] = columns[i].hidden;
        if (columns[i].narrowed)
            one[L"Narrowed"] = true;
    }
    Settings& instrumentsNode = node[L"Instruments"];
    instrumentsNode[L"Count"] = static_cast<int>(instruments.size());
    for (std::size_t i = 0; i < instruments.size(); ++i) {
        Settings& one = instrumentsNode[L"Instrument" + std::to_wstring(i)];
        one[L"Id"] = instruments[i].id;
        one[L"Provider"] = instruments[i].provider;
        one[L"Ticker"] = instruments[i].ticker;
        one[L"OfferLines"] = instruments[i].offerLines;
        one[L"Hidden"] = instruments[i].hidden;
        one[L"Pinned"] = instruments[i].pinned;
        if (!instruments[i].merged.empty()) {
            Settings& mergedNode = one[L"Merged"];
            mergedNode[L"Count"] = static_cast<int>(instruments[i].merged.size());
            // The entries are numbered by position, not by field: fields 3 and 8 become Field0 = 3
            // and Field1 = 8.
            int m = 0;
            for (const int field : instruments[i].merged)
                mergedNode[L"Field" + std::to_wstring(m++)] = field;
        }
        // This skips the rest of the loop body, so anything saved for every instrument has to be
        // written above it.
        if (instruments[i].notes.empty())
            continue;
        Settings& notesNode = one[L"Notes"];
        notesNode[L"Count"] = static_cast<int>(instruments[i].notes.size());
        int n = 0;
        for (const auto& [field, text] : instruments[i].notes) {
            Settings& note = notesNode[L"Note" + std::to_wstring(n++)];
            note[L"Field"] = field;
            note[L"Text"] = text;
        }
    }
    display.Save(node[L"Display"]);
    overrides.Save(node[L"TableOverrides"]);
}

bool TableSettings::Load(const Settings& node, std::wstring& error)
{
    // Both nodes must be present, even if they hold no entries; this is the one check that refuses
    // the whole table. Later problems drop or correct single values.
    if (!node.Exists(L"Columns") || !node.Exists(L"Instruments")) {
        error = L"brak kolumn lub instrumentów";
        return false;
    }
    TableSettings read;
    read.name = Read<std::wstring>(node, L"Name", {});
    read.pricePrecision = Read(node, L"PricePrecision", -1);
    // Only 0, 2, 4 and 6 are kept; a stored 3 falls back to -1, the default.
    if (read.pricePrecision != 0 && read.pricePrecision != 2 && read.pricePrecision != 4 && read.pricePrecision != 6)
        read.pricePrecision = -1;
    read.offerLineIcons = Read(node, L"OfferLineIcons", false);
    read.referenceTrend = Read(node, L"ReferenceTrend", true);
    read.autoscroll = Read(node, L"Autoscroll", false);
    read.rowCursor = Read(node, L"RowCursor", true);
    read.scrollBarVisible = Read(node, L"ScrollBarVisible", true);
    read.fieldTypeWindowVisible = Read(node, L"FieldTypeWindow", false);
    read.styleId = Read(node, L"StyleId", 0);
    read.colouring = std::clamp(Read(node, L"Colouring", 0), 0, 2);
    read.columnsLocked = Read(node, L"ColumnsLocked", false);
    read.linkedWindowIds = ReadLinkedWindowIds(node);
    read.sortField = Read(node, L"SortField", kNoSort);
    read.sortAscending = Read(node, L"SortAscending", true);
    read.autoSort = Read(node, L"AutoSort", false);

    const Settings& columnsNode = node[L"Columns"];
    const int columnCount = std::clamp(Read(columnsNode, L"Count", 0), 0, kMaxColumns);
    for (int i = 0; i < columnCount; ++i) {
        const std::wstring key = L"Column" + std::to_wstring(i);
        // A gap is skipped rather than ending the list: with Column0 and Column2 present and a
        // count of 3, they become the first and second columns.
        if (!columnsNode.Exists(key) || !columnsNode[key].Exists(L"Field"))
            continue;
        const Settings& one = columnsNode[key];
        Column column{static_cast<int>(one[L"Field"]), Read<std::wstring>(one, L"Header", {}),
                      std::clamp(Read(one, L"Width", 80), 0, kMaxWidth), Read(one, L"Hidden", false),
                      Read(one, L"Narrowed", false)};
        // The first column of a field wins, since FindColumn could never reach a second one.
        if (!read.FindColumn(column.field))
            read.columns.push_back(std::move(column));
    }
    const Settings& instrumentsNode = node[L"Instruments"];
    const int instrumentCount = std::clamp(Read(instrumentsNode, L"Count", 0), 0, kMaxInstruments);
    unsigned highest = 0;
    for (int i = 0; i < instrumentCount; ++i) {
        const std::wstring key = L"Instrument" + std::to_wstring(i);
        if (!instrumentsNode.Exists(key))
            continue;
        const Settings& one = instrumentsNode[key];
        Instrument instrument;
        instrument.id = Read(one, L"Id", 0u);
        instrument.provider = Read<std::wstring>(one, L"Provider", {});
        instrument.ticker = Read<std::wstring>(one, L"Ticker", {});
        // Held to 1 through 9: a stored 0 becomes 1 and 12 becomes 9.
        instrument.offerLines = std::clamp(Read(one, L"OfferLines", 1), 1, kMaxOfferLines);
        instrument.hidden = Read(one, L"Hidden", false);
        instrument.pinned = Read(one, L"Pinned", false);
        if (one.Exists(L"Merged")) {
            const Settings& mergedNode = one[L"Merged"];
            // An instrument has at most one merge or note per field, and a table at most
            // kMaxColumns fields, so the column limit serves for both lists.
            const int mergedCount = std::clamp(Read(mergedNode, L"Count", 0), 0, kMaxColumns);
            for (int m = 0; m < mergedCount; ++m) {
                const std::wstring fieldKey = L"Field" + std::to_wstring(m);
                if (!mergedNode.Exists(fieldKey))
                    continue;
                const int field = static_cast<int>(mergedNode[fieldKey]);
                // Looks in `read`, whose columns are complete by now; asking this object would
                // check against the table being replaced.
                if (read.FindColumn(field))
                    instrument.merged.insert(field);
            }
        }
        if (one.Exists(L"Notes")) {
            const Settings& notesNode = one[L"Notes"];
            const int noteCount = std::clamp(Read(notesNode, L"Count", 0), 0, kMaxColumns);
            for (int n = 0; n < noteCount; ++n) {
                const std::wstring noteKey = L"Note" + std::to_wstring(n);
                if (!notesNode.Exists(noteKey) || !notesNode[noteKey].Exists(L"Field"))
                    continue;
                std::wstring text = Read<std::wstring>(notesNode[noteKey], L"Text", {});
                const int field = static_cast<int>(notesNode[noteKey][L"Field"]);
                // A note of a field no column shows could not be seen or removed.
                if (!text.empty() && read.FindColumn(field))
                    instrument.notes[field] = std::move(text);
            }
        }
        // A repeated or missing id would make two rows one.
        if (instrument.ticker.empty() || instrument.id == 0 || read.FindInstrument(instrument.id))
            continue;
        // Rows skipped above do not count, so a rejected id does not push the counter up.
        highest = std::max(highest, instrument.id);
        read.instruments.push_back(std::move(instrument));
    }
    // The counter must lie above every id that was kept, whatever the file says: a stored 3 with a
    // highest id of 7 gives 8. A stored 12 stays 12, so ids of removed rows are not handed out
    // again.
    read.nextInstrumentId = std::max(Read(node, L"NextInstrumentId", 1u), highest + 1);
    if (node.Exists(L"Display"))
        read.display.Load(node[L"Display"]);
    if (node.Exists(L"TableOverrides"))
        read.overrides.Load(node[L"TableOverrides"]);
    *this = std::move(read);
    return true;
}

bool TableSettings::SaveToFile(const std::wstring& path) const
{
    Settings tree;
    Save(tree);
    return tree.SaveToFile(path, kRootName);
}

// Fails in two ways, each with its own reason: the file cannot be read under the root name, or
// Load finds no table in the tree. The settings stay as they were in both cases.
bool TableSettings::LoadFromFile(const std::wstring& path, std::wstring& error)
{
    Settings tree;
    if (!tree.LoadFromFile(path, kRootName)) {
        error = L"nie udało się odczytać pliku";
        return false;
    }
    return Load(tree, error);
}
