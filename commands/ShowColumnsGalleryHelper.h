#pragma once
#include "ribbon/IDynamicGalleryHelper.h"

#include <functional>
#include <string>
#include <vector>

// The check-box gallery of a grid window's columns ("Pokaż kolumny"): one
// item per column, checked while the column shows; unchecking the last
// checked item checks it again, so one column always stays.
class ShowColumnsGalleryHelper : public IDynamicGalleryHelper {
public:
    using IsVisible = std::function<bool(int columnId)>;
    using Show = std::function<void(int columnId, bool show)>;

    ShowColumnsGalleryHelper(std::vector<std::wstring> columns, IsVisible isVisible, Show show);

    void FillItems(DynamicGallery& gallery) override;
    void OnItemExecuted(DynamicGallery& gallery, GalleryItem& item) override;

    static constexpr int kItemWidth = 192;
    static constexpr int kItemHeight = 24;

private:
    std::vector<std::wstring> m_columns;
    IsVisible m_isVisible;
    Show m_show;
};
