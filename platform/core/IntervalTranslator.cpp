/*
 * Maps interval numbers to Polish labels by position, so the order of the labels must follow the
 * values of EInterval.
 */
#include "platform/core/IntervalTranslator.h"

#include <array>

std::wstring IntervalTranslator::TranslateInterwalToLabel(EInterval interval)
{
    static const std::array<const wchar_t*, 8> labels = {
        L"Transakcja", L"Sekunda", L"Minuta", L"Godzina", L"Dzień", L"Tydzień", L"Miesiąc", L"Rok"};
    if (interval < 1 || interval > static_cast<int>(labels.size()))
        return {};
    return labels[interval - 1];
}
