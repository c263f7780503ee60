/*
 * Checks a proposed window name through OPath::CheckPathComponent and turns the fault it reports
 * into a status and a Polish sentence for the user.
 */
#include "platform/controls/CtrlsTools.h"

#include "platform/util/OPath.h"

namespace {

const wchar_t* FaultText(OPath::PathComponentFault fault)
{
    using Fault = OPath::PathComponentFault;
    switch (fault) {
    case Fault::None:
        // Leaves the switch for the empty text below, though the one caller handles None before
        // asking.
        break;
    case Fault::Empty:
        return L"Nazwa nie może być pusta.";
    case Fault::OnlyBlanksOrDots:
        return L"Nazwa nie może składać się wyłącznie ze spacji i kropek.";
    case Fault::Separator:
        return L"Nazwa nie może zawierać znaków „/” ani „\\”.";
    case Fault::ControlCharacter:
        return L"Nazwa nie może zawierać znaków sterujących (np. tabulacji ani końca wiersza).";
    case Fault::InvalidCharacter:
        return L"Nazwa zawiera nieprawidłowy znak.";
    case Fault::TooLong:
        return L"Nazwa jest za długa. Skróć ją.";
    }
    return L"";
}

} // namespace

CtrlsTools::WindowTextCheck CtrlsTools::IsAppropriateWindowText(std::wstring_view text)
{
    // Stands for the ending in the length check; its characters are safe.
    static const std::wstring reservedEnding(kReservedNameBytes, L'x');
    // An 'x' takes one byte in UTF-8, so sixteen of them take up exactly the reserved bytes.
    const auto fault = OPath::CheckPathComponent(text, reservedEnding);
    // The empty braces give the struct's defaults: acceptable, with no text.
    if (fault == OPath::PathComponentFault::None)
        return {};
    return {WindowTextNotAcceptable, FaultText(fault)};
}
