#pragma once
#include "platform/modules/table/TableFieldType.h"
#include "ribbon/IDynamicGalleryHelper.h"

#include <string>
#include <utility>
#include <vector>

class RibbonsFactory;
class TableConsumer;

// The quote-table tabs' dynamic galleries: the sort fields of the active
// table, and its hidden instruments and hidden columns as check boxes.
namespace TableGalleries {

constexpr int kItemWidth = 192;
constexpr int kItemHeight = 24;
constexpr int kScrollBarWidth = 17;

// Rows shown of `count` items, at most `most`, and the gallery's size.
CSize GallerySize(std::size_t count, std::size_t most);

} // namespace TableGalleries

// Sort fields; item ids are indexes into the fields of the last fill.
class SortGalleryHelper : public IDynamicGalleryHelper {
public:
    explicit SortGalleryHelper(TableConsumer* consumer) : m_consumer(consumer) {}
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;
    void OnUpdateCommandUI(DynamicGallery& gallery, CmdUI& ui) override;
    bool ShouldCloseOnExecute() override { return true; }
    const std::vector<TableFieldType>& GetFields() const { return m_fields; }

private:
    TableConsumer* m_consumer;
    std::vector<TableFieldType> m_fields;
};

// Hidden instruments or hidden columns (by id), listed by name; a tick shows
// the entry again.
class ShowHiddenGalleryHelper : public IDynamicGalleryHelper {
public:
    enum class Kind { Instruments, Columns };
    ShowHiddenGalleryHelper(TableConsumer* consumer, Kind kind) : m_consumer(consumer), m_kind(kind) {}
    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

    // Entries sorted by name, comparing UTF-16 code units.
    static void SortByName(std::vector<std::pair<unsigned, std::wstring>>& entries);

private:
    TableConsumer* m_consumer;
    Kind m_kind;
};
