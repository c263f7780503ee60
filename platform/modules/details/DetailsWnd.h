#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/core/CurrentState.h"
#include "platform/modules/grids/GridInstrumentWnd.h"

#include <vector>

class DetailsCons;

// A details window: the current values of one instrument, one per row
// ("Nazwa", "Wartość"), in an order the user changes row by row. The price
// and the change are coloured by the change from the reference price.
class DetailsWnd : public GridInstrumentWnd {
public:
    enum Column { NameColumn, ValueColumn };
    // The rows, each one value of the instrument.
    enum Row { Price, Change, Reference, Open, High, Low, Volume, Turnover, Bid, Ask, BidVolume, AskVolume, Time,
               RowCount };

    // A window read from a file starts without an instrument.
    DetailsWnd(DetailsCons& consumer, Asset asset = {});

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    // The rows in their shown order.
    const std::vector<int>& GetRowOrder() const { return m_rows; }
    // Moves the selected row by `step` rows; false when it cannot move.
    bool MoveSelectedRow(int step);
    // The text of a row's value as shown.
    std::wstring ValueText(int row) const;
    static std::wstring RowName(int row);

    const wchar_t* RootName() const override { return L"Details"; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"szczegółów"; }
    void ShowAsset(const Asset& asset) override;
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

protected:
    std::vector<TableColumnDescription> Columns() const override;
    void OnTableCreated() override;
    bool OnLiveData(const GridLiveFeed::Batch& batch) override;
    std::wstring GetCellText(int row, int columnId) override;
    CellLook GetCellLook(int row, int columnId) override;

private:
    ModuleWndPicture m_picture{617};
    void FillRows();
    double Number(int seriesId) const;

    CurrentState m_state;
    std::vector<int> m_rows;
};
