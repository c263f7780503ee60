#pragma once
#include "platform/core/Asset.h"
#include "platform/core/DDBaseDataObject.h"

#include <string>

// A dragged instrument (a row of a quote table, the instrument of a sheet):
// a chart, a table or the alert windows take it.
class DDDataSeriesAsset : public DDBaseDataObject {
public:
    DDDataSeriesAsset(Asset asset, std::wstring text) : m_asset(std::move(asset)), m_text(std::move(text)) {}

    const Asset& GetAsset() const { return m_asset; }
    // The text of the drag's source module, may be empty.
    std::wstring GetText() const override { return m_text.empty() ? m_asset.GetShortName() : m_text; }

private:
    Asset m_asset;
    std::wstring m_text;
};
