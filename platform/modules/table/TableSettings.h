#pragma once
#include "platform/modules/table/TableDisplayParams.h"
#include "platform/modules/table/TableStyleOverrides.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class Settings;

// One quote table as its window file keeps it: what the ribbon's options
// set, the columns (field, header, width, hidden) and the instruments
// (provider and ticker, offer lines, hidden, pinned), the sorting and the
// colours the user gave to its parts.
class TableSettings {
public:
    static constexpr const wchar_t* kRootName = L"QuoteTable";
    static constexpr int kMaxOfferLines = 9;

    struct Column {
        int field = 0;
        std::wstring header; // empty: the field's label
        int width = 80;
        bool hidden = false;
        // The user made it narrower than its numbers: it keeps `width`.
        bool narrowed = false;
        bool operator==(const Column&) const = default;
    };
    struct Instrument {
        unsigned id = 0; // unique in the table, never reused
        std::wstring provider;
        std::wstring ticker;
        int offerLines = 1;
        bool hidden = false;
        bool pinned = false;
        // The user's notes on the instrument's cells, by field.
        std::map<int, std::wstring> notes;
        // Fields whose cell spans the next shown column too ("Scal").
        std::set<int> merged;
        bool operator==(const Instrument&) const = default;
    };
    static constexpr int kNoSort = -1000;

    // Fields the ribbon reads and writes.
    int pricePrecision = -1;
    bool offerLineIcons = false;
    bool referenceTrend = true;
    bool autoscroll = false;
    bool rowCursor = true;
    bool scrollBarVisible = true;
    bool fieldTypeWindowVisible = false;
    int colouring = 0;
    // The named table style the table draws with; 0: the module's own.
    int styleId = 0;

    std::wstring name;
    // The numbers (ModuleWndBase::GetWindowId) of the module windows the
    // table drives, in the order they were linked.
    std::vector<unsigned> linkedWindowIds;
    bool columnsLocked = false;
    int sortField = kNoSort;
    bool sortAscending = true;
    bool autoSort = false;
    std::vector<Column> columns;
    std::vector<Instrument> instruments;
    unsigned nextInstrumentId = 1;
    TableDisplayParams display;
    // Table-wide values over the style.
    TableStyleOverrides overrides;

    // The columns a new table starts with.
    static std::vector<Column> DefaultColumns();
    // Adds the instrument unless the table has it; answers its id.
    unsigned AddInstrument(const std::wstring& provider, const std::wstring& ticker);
    Instrument* FindInstrument(unsigned id);
    const Instrument* FindInstrument(unsigned id) const;
    Column* FindColumn(int field);
    // The field of the shown column after the one showing `field`; none
    // (TableFieldType has no such id) answers kNoSort.
    int NextShownField(int field) const;
    // A column no longer shows `field`: its notes and merges go with it.
    void DropNotesOf(int field);
    bool HasNotes() const;

    void Save(Settings& node) const;
    // False, with the reason, when the node is not a table.
    bool Load(const Settings& node, std::wstring& error);
    bool SaveToFile(const std::wstring& path) const;
    bool LoadFromFile(const std::wstring& path, std::wstring& error);
};
