/*
 * Turns fractions of a day into "HH:mm" text and back, and steps the shown time. Step works in
 * whole minutes between GetTime and SetTime, then notifies the parent.
 */
#include "platform/controls/TimeUpDownCtrl.h"

#include "platform/ui/DialogStyles.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr int kMinutesADay = 24 * 60;

} // namespace

std::wstring TimeUpDownCtrl::Format(double dayFraction)
{
    // Rounding to the minute can reach 1440, and the remainder turns that into 00:00: 0.99999 is
    // 1439.99 minutes.
    const int minutes = static_cast<int>(std::lround(dayFraction * kMinutesADay)) % kMinutesADay;
    wchar_t text[8];
    std::swprintf(text, 8, L"%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

std::optional<double> TimeUpDownCtrl::Parse(const std::wstring& text)
{
    unsigned hours = 0;
    unsigned minutes = 0;
    wchar_t rest = 0;
    const std::size_t colon = text.find(L':');
    // The extra %lc catches a stray last character: "9:5x" has the right length but fills three
    // fields, not two.
    if (colon == std::wstring::npos || colon == 0 || colon > 2 || text.size() != colon + 3 ||
        std::swscanf(text.c_str(), L"%u:%u%lc", &hours, &minutes, &rest) != 2 || hours > 23 || minutes > 59)
        return std::nullopt;
    return static_cast<double>(hours * 60 + minutes) / kMinutesADay;
}

void TimeUpDownCtrl::SetTime(double dayFraction)
{
    SetWindowText(Format(dayFraction));
}

void TimeUpDownCtrl::Step(int delta)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const std::wstring text = GetWindowText();
    const std::size_t colon = text.find(L':');
    const bool hour = colon != std::wstring::npos && static_cast<std::size_t>(end) <= colon;
    const int now = static_cast<int>(std::lround(GetTime().value_or(0.0) * kMinutesADay));
    const int step = hour ? 60 * delta : delta;
    // The remainder of a negative number is negative, hence the second round: 00:00 stepped down
    // gives -1, then 1439, or 23:59.
    const int stepped = ((now + step) % kMinutesADay + kMinutesADay) % kMinutesADay;
    SetTime(static_cast<double>(stepped) / kMinutesADay);
    // The caret stays in the part it stepped: the hour before the colon.
    const int caret = hour ? 2 : 5;
    // Format pads both parts, so 2 is just before the colon and 5 is the end.
    SetSel(caret, caret);
    NotifyParent(EN_CHANGE);
}
