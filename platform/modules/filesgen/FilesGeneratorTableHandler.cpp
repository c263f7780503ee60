/*
 * Supplies the generator's table with column titles, cell texts and text colours. The rows are
 * read by reference at each call, so nothing here needs updating when they change. An index
 * outside the rows gives empty text and the default look.
 */
#include "platform/modules/filesgen/FilesGeneratorTableHandler.h"

#include "platform/modules/filesgen/FilesGeneratorRow.h"

const wchar_t* FilesGeneratorTableHandler::ColumnTitle(int column)
{
    static const wchar_t* const titles[] = {L"Instrument", L"Nazwa", L"Źródło danych", L"Plik"};
    return column >= 0 && column < ColumnCount ? titles[column] : L"";
}

std::wstring FilesGeneratorTableHandler::GetCellText(int row, int columnId)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return {};
    const FilesGeneratorRow& line = m_rows[static_cast<std::size_t>(row)];
    switch (columnId) {
    case Ticker: return line.ticker;
    case Name: return line.name;
    case Provider: return line.provider;
    case State: return line.status;
    default: return {};
    }
}

TextTableHandler::CellLook FilesGeneratorTableHandler::GetCellLook(int row, int /*columnId*/)
{
    CellLook look;
    // Checked once for both colour tests below, which index the rows without a check of their own;
    // the group test comes first, so a group is never greyed.
    const bool known = row >= 0 && static_cast<std::size_t>(row) < m_rows.size();
    // Groups stand out; an instrument its provider no longer lists is greyed.
    if (known && m_rows[static_cast<std::size_t>(row)].group)
        look.text = RGB(0, 90, 160);
    else if (known && !m_rows[static_cast<std::size_t>(row)].asset)
        look.text = RGB(128, 128, 128);
    return look;
}
