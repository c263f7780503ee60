/*
 * Builds the contents and the size of a style gallery from the command target's answer to a fill
 * request and from the styles container. FillItems asks the target, works out the kind, collects
 * the entries and turns them into picture items. The item size, column count and global count it
 * stores are what SizeGallery computes with, so a fill has to come first. AnswerFillRequest is the
 * target's half: it passes a pointer as the message result, and FillItems casts it back.
 */
#include "styles/StylePreviewGalleryHelper.h"

#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/ui/Image.h"
#include "platform/kit/GalleryItemLabel.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {

// The system's vertical scroll bar, and a label row.
constexpr int kScrollBarWidth = 17;
constexpr int kLabelHeight = 20;
constexpr wchar_t kDefaultCaption[] = L"Domyślny";

// A label row is as tall as the gallery is sized for, not a picture's height.
void AddLabel(DynamicGallery& gallery, const std::wstring& caption)
{
    gallery.GetItems()->AddItem(std::make_unique<GalleryItemLabel>(caption))->SetSize({1, kLabelHeight});
}

struct Entry {
    std::wstring caption;
    std::shared_ptr<StyleBase> style;
    int id = 0;
};

// Compares lowercased characters by their code, not by the rules of a language: case does not
// count, "Styl" comes before "Styl-2", and "ł" sorts after "z".
bool NameLess(const std::shared_ptr<StyleBase>& a, const std::shared_ptr<StyleBase>& b)
{
    return std::lexicographical_compare(a->GetName().begin(), a->GetName().end(), b->GetName().begin(),
                                        b->GetName().end(),
                                        [](wchar_t x, wchar_t y) { return std::towlower(x) < std::towlower(y); });
}

// Default, own, then the container's styles of the kind by name (equal
// names keep their order).
std::vector<Entry> Entries(const StylePreviewGalleryHelper::SpecialStylesInfo& info, StyleType kind)
{
    std::vector<Entry> entries;
    if (info.defaultStyle) {
        // The caption is set as the name of a copy, so the style object the target handed over
        // keeps its real name.
        auto copy = info.defaultStyle->Copy();
        copy->SetName(kDefaultCaption);
        entries.push_back({kDefaultCaption, copy, StylePreviewGalleryHelper::kDefaultItemId});
    }
    if (info.ownStyle) {
        auto copy = info.ownStyle->Copy();
        copy->SetName(L"Własny");
        entries.push_back({L"Własny", copy, StylePreviewGalleryHelper::kOwnItemId});
    }
    std::vector<std::shared_ptr<StyleBase>> named = StylesContainer::Instance().GetAllStylesOfKind(kind);
    // The default style kept in the container under the default entry's
    // caption is that entry already.
    std::erase_if(named, [&info](const std::shared_ptr<StyleBase>& style) {
        return style == info.defaultStyle && style->GetName() == kDefaultCaption;
    });
    std::stable_sort(named.begin(), named.end(), NameLess);
    for (const std::shared_ptr<StyleBase>& style : named)
        entries.push_back({style->GetName(), style, style->GetId()});
    return entries;
}

// The default entry stands for "no style of its own": its picture is plain
// opaque white, whatever the default style looks like.
std::shared_ptr<const Image> WhitePicture(const StyleBase& style)
{
    const CSize size = style.PreviewSize();
    return std::make_shared<const Image>(size.cx, size.cy, 0xFFFFFFFFu);
}

} // namespace

// The helper's own type wins over the answer. Without one the default style decides, or the own
// style when there is no default. Null means that no kind can be listed.
StyleType StylePreviewGalleryHelper::ListedKind(const SpecialStylesInfo* info) const
{
    if (m_styleType || !info)
        return m_styleType;
    const std::shared_ptr<StyleBase>& sample = info->defaultStyle ? info->defaultStyle : info->ownStyle;
    return sample ? sample->GetType() : nullptr;
}

std::wstring StylePreviewGalleryHelper::GetEditTitle() const
{
    return m_noun.empty() ? std::wstring() : L"Podgląd i edycja stylu " + m_noun;
}

void StylePreviewGalleryHelper::FillItems(DynamicGallery& gallery)
{
    ClearGallery(gallery);
    const std::optional<LResult> answer = gallery.NotifySite(kNotifyFillRequest);
    const auto* info = answer ? reinterpret_cast<const SpecialStylesInfo*>(*answer) : nullptr;
    m_defaultStyleForEdit.reset();
    const StyleType kind = ListedKind(info);
    // Made just to learn the preview size of the kind; without a kind the gallery gets no items.
    const std::shared_ptr<StyleBase> sample = kind ? StyleBase::CreateStyleFromType(kind) : nullptr;
    if (!sample)
        return;
    const CSize preview = sample->PreviewSize();
    // A preview size of 0 is raised to 1, since the item size worked out from it is a divisor
    // below and in SizeGallery.
    m_item = BitmapGalleryItem::SizeFor({std::max(preview.cx, 1), std::max(preview.cy, 1)}, true);
    // An item 100 wide gives 480 / 100 = 4 columns; one wider than 480 still gets one column.
    m_columns = std::max(1, kMaxRowWidth / m_item.cx);
    const SpecialStylesInfo none;
    const SpecialStylesInfo& record = info ? *info : none;
    if (info && info->defaultStyle && info->duplicateDefaultAllowed)
        m_defaultStyleForDuplicate = info->defaultStyle;
    if (info && info->editDefaultAllowed)
        m_defaultStyleForEdit = info->defaultStyle;
    const COLORREF background = record.backgroundColour < 0 ? BitmapGalleryItem::NoBackground
                                                            : static_cast<COLORREF>(record.backgroundColour);
    std::vector<Entry> entries = Entries(record, kind);
    // Taken before the used own styles are added, so it marks the index where the second section
    // begins.
    m_globalCount = static_cast<int>(entries.size());
    m_usedOwnCount = static_cast<int>(record.usedOwnStyles.size());
    // Walked backwards, so the last style in the deque is listed first; null entries are dropped.
    for (auto used = record.usedOwnStyles.rbegin(); used != record.usedOwnStyles.rend(); ++used)
        if (*used)
            entries.push_back({(*used)->GetName(), *used, (*used)->GetId()});
    const bool sections = static_cast<int>(entries.size()) > m_globalCount;
    if (sections && m_globalCount != 0)
        AddLabel(gallery, L"Style globalne");
    int checkedRow = -1;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Entry& entry = entries[static_cast<std::size_t>(i)];
        // True just when the second section has an item: without one the index stops at
        // m_globalCount - 1.
        if (i == m_globalCount)
            AddLabel(gallery, record.usedOwnStylesTitle);
        std::shared_ptr<const Image> picture =
            entry.id == kDefaultItemId ? WhitePicture(*entry.style) : entry.style->Preview();
        auto added = std::make_unique<StylePreviewGalleryItem>(std::move(picture), entry.caption, entry.style, background);
        added->SetID(entry.id);
        added->SetSize(m_item);
        if (entry.id == record.checkedStyleId && checkedRow < 0)
            checkedRow = i / m_columns;
        gallery.GetItems()->AddItem(std::move(added));
    }
    gallery.GetItems()->SetItemSize(m_item);
    SizeGallery(gallery);
    gallery.SetScrollPos(std::max(checkedRow, 0) * m_item.cy);
    gallery.SetCheckedItem(record.checkedStyleId);
}

void StylePreviewGalleryHelper::SizeGallery(DynamicGallery& gallery)
{
    const int maxRows = std::max(1, kMaxHeight / m_item.cy);
    const auto rowsOf = [this](int count) { return (count + m_columns - 1) / m_columns; };
    int labels = 0;
    int pictures = 0;
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        (gallery.GetItems()->GetItem(i)->IsLabel() ? labels : pictures) += 1;
    // A section starts on a fresh row, so the two are rounded up apart: 5 global and 3 used
    // pictures in 4 columns take 2 + 1 = 3 rows, where 8 in one run would take 2.
    int rows = pictures > m_globalCount ? rowsOf(m_globalCount) + rowsOf(pictures - m_globalCount) : rowsOf(pictures);
    const bool scrolled = rows > maxRows;
    gallery.ShowScrollBar(scrolled);
    rows = std::min(rows, maxRows);
    const int width = m_columns * m_item.cx + 2 + (scrolled ? kScrollBarWidth : 0);
    // The label heights come on top of the limited picture rows; maxRows does not count them.
    gallery.SetSize({std::max(width, 8), std::max(rows * m_item.cy + 2, 8) + labels * kLabelHeight});
}

bool StylePreviewGalleryHelper::OnRButtonDown(DynamicGallery& gallery, CPoint /*point*/)
{
    m_rightClickIndex = gallery.GetSelectedItem();
    return true;
}

void StylePreviewGalleryHelper::AnswerFillRequest(SpecialStylesInfo info, std::shared_ptr<SpecialStylesInfo>& kept,
                                                  LResult* result)
{
    // The previous answer may be freed here, so a pointer from an earlier request must not be read
    // after this.
    kept = std::make_shared<SpecialStylesInfo>(std::move(info));
    if (result)
        *result = reinterpret_cast<LResult>(kept.get());
}
