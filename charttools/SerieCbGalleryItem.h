#pragma once
#include "platform/modules/chart/SeriesObj.h"
#include "ribbon/CheckBoxGalleryControlItem.h"

// A check-box item of one chart series: its label, and a text at the
// right (the series' description unless one is given).
class SerieCbGalleryItem : public CheckBoxGalleryControlItem {
public:
    SerieCbGalleryItem(SeriesObj series, int id, std::wstring rightText)
        : CheckBoxGalleryControlItem(series.GetLabel(), id), m_series(std::move(series)), m_rightText(std::move(rightText))
    {
    }
    SerieCbGalleryItem(SeriesObj series, int id) : SerieCbGalleryItem(series, id, series.GetAdditionalInfo()) {}

    const SeriesObj& GetSeries() const { return m_series; }
    const std::wstring& GetRightText() const { return m_rightText; }

    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;

private:
    SeriesObj m_series;
    std::wstring m_rightText;
};
