#pragma once

// The application's general settings as every module reads them. The answers
// are plain fields: they change only when the user saves the options.
class IGlobalSettings {
public:
    virtual ~IGlobalSettings() = default;
    // The character code of a space (32) once the settings were read.
    virtual int GetSpaceCode() const = 0;
    // Separator of values in lists copied to the clipboard.
    virtual wchar_t GetValuesListSeparator() const = 0;
    // Separator of values in CSV output.
    virtual wchar_t GetValuesListSeparatorCSV() const = 0;
    // How long a changed cell stays highlighted, in milliseconds.
    virtual unsigned GetCellValueChangeHighlightTime() const = 0;
    // Spreadsheet link format: 1 "=Ortelan|etykieta!ticker", 0 "=Ortelan|ticker!etykieta".
    virtual unsigned GetDDEConsumerFormat() const = 0;
};
