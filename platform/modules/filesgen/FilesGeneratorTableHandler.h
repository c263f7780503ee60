#pragma once
#include "platform/controls/TextTableHandler.h"

#include <functional>
#include <vector>

struct FilesGeneratorRow;

// The cells of the files generator's table: instrument, name, provider and
// the state of its file. A line's item data is its row index.
class FilesGeneratorTableHandler : public TextTableHandler {
public:
    enum Column { Ticker, Name, Provider, State, ColumnCount };
    static const wchar_t* ColumnTitle(int column);

    explicit FilesGeneratorTableHandler(const std::vector<FilesGeneratorRow>& rows) : m_rows(rows) {}

    std::wstring GetCellText(int row, int columnId) override;
    CellLook GetCellLook(int row, int columnId) override;

private:
    const std::vector<FilesGeneratorRow>& m_rows;
};
