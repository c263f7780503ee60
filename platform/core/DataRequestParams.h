#pragma once
#include "platform/core/Asset.h"
#include "platform/core/Params.h"

// The data request of a chart: the instrument and the request parameters.
class DataRequestParams : public Params {
public:
    void SetAsset(const Asset& asset) { m_asset = asset; }
    const Asset& GetAsset() const { return m_asset; }

private:
    Asset m_asset;
};
