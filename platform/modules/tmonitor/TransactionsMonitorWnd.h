#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/core/CurrentState.h"
#include "platform/core/PricePrecision.h"
#include "platform/modules/grids/GridWnd.h"
#include "platform/modules/tmonitor/TMActiveObject.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TransactionsMonitorConsumer;

// A transactions monitor: the trades of the instruments it watches in one
// running list, newest first ("Instrument", "Czas", "Kurs", "Zm.% do odn.",
// "Wolumen", "LOP"). A new monitor watches the current provider's
// instruments; the quick-add window adds one, and "Zarządzaj" lists the
// watched ones in the many-instrument chooser, where they are changed.
class TransactionsMonitorWnd : public GridWnd, public TMActiveObject {
public:
    enum Column { AssetColumn, TimeColumn, PriceColumn, ChangeColumn, VolumeColumn, OpenInterestColumn, ColumnCount };
    // The list keeps this many trades.
    static constexpr std::size_t kMaxRows = 1000;
    // A new monitor watches at most this many instruments.
    static constexpr std::size_t kMaxInitialAssets = 40;

    // A monitor read from a file starts without instruments.
    TransactionsMonitorWnd(TransactionsMonitorConsumer& consumer, std::vector<Asset> assets = {});

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    // Adds an instrument that is not watched, else stops watching it.
    void ToggleAsset(const Asset& asset);
    void AddAsset(const Asset& asset);
    std::size_t GetTradeCount() const { return m_rows.size(); }
    const std::vector<Asset>& GetWatchedAssets() const { return m_assets; }

    // TMActiveObject
    SimpleValue GetValue(int context, int index = 0) const override;
    void SetValue(int context, int value = 0) override;
    void ChangeDSParam(int part, int param, int value) override;
    int GetDSParam(int part, int param) const override;
    void CancelDSParam() override;
    void ApplyDSParam() override;
    void RestoreDSParam() override;
    std::shared_ptr<StyleBase> Style() const override { return GetStyleWithParams(); }
    void ManageAssets() override;

    const wchar_t* RootName() const override { return L"TransactionsMonitor"; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"monitora transakcji"; }
    std::wstring GetRibbonCaptionString() const override { return L"Monitor transakcji"; }
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

    std::wstring GetCellText(int row, int columnId) override;

protected:
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }
    std::size_t TradesKept() const override { return kMaxRows; }
    std::vector<TableColumnDescription> Columns() const override;
    void OnTableCreated() override;
    bool OnLiveData(const GridLiveFeed::Batch& batch) override;
    CellLook GetCellLook(int row, int columnId) override;

private:
    ModuleWndPicture m_picture{907};
    struct Row {
        std::wstring ticker;
        TradeRecord trade;
        double reference = 0.0;
        double openInterest = 0.0;
        int move = 0;   // against the instrument's trade before: 1 up, -1 down
        int decimals = PricePrecision::kUnknown;
    };
    struct Watched {
        double reference = 0.0;
        double openInterest = 0.0;
        double lastPrice = 0.0;
        std::optional<int> decimals;   // asked of the provider once
    };
    void Rewatch();

    std::vector<Asset> m_assets;
    std::map<std::wstring, Watched> m_values;   // by ticker
    std::deque<Row> m_rows;                     // newest first
};
