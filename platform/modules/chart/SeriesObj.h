#pragma once
#include <string>

// One series of a chart as the ribbon's lists name it: its id in the chart
// (0 the prices), its label and a short description of what it shows.
class SeriesObj {
public:
    SeriesObj() = default;
    SeriesObj(int id, std::wstring label, std::wstring additionalInfo)
        : m_id(id), m_label(std::move(label)), m_additionalInfo(std::move(additionalInfo))
    {
    }

    int GetId() const { return m_id; }
    // The data request the series is drawn from; a chart has one.
    int GetRequestID() const { return 0; }
    const std::wstring& GetLabel() const { return m_label; }
    const std::wstring& GetAdditionalInfo() const { return m_additionalInfo; }

    auto operator<=>(const SeriesObj& other) const { return m_id <=> other.m_id; }
    bool operator==(const SeriesObj& other) const { return m_id == other.m_id; }

private:
    int m_id = 0;
    std::wstring m_label;
    std::wstring m_additionalInfo;
};
