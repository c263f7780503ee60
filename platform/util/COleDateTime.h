#pragma once
// A date and time as a count of days since 1899-12-30 (the fraction is the
// time of day), the form in which settings files and date controls keep it.

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    explicit COleDateTime(double days) : m_dt(days), m_status(valid) {}
    // Years 100..9999; a date or time out of range gives the invalid status.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    // The local time now, to the second.
    static COleDateTime GetCurrentTime();

    double GetDays() const { return m_dt; }
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus s) { m_status = s; }

    // The parts of the date and time; -1 unless the status is valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    bool operator==(const COleDateTime&) const = default;

private:
    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
