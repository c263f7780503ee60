/*
 * Takes the module name from "ModuleName" and falls back to the older key when that text is empty.
 */
#include "platform/core/PanelStateReaderImpl_Ver1.h"

PanelStateReaderImpl_Ver1::PanelStateReaderImpl_Ver1(const std::wstring& path)
    : PanelStateReaderImpl_Ver0(path)
{
}

std::wstring PanelStateReaderImpl_Ver1::GetModuleName() const
{
    std::wstring name = ReadCurrent(L"ModuleName");
    return name.empty() ? PanelStateReaderImpl_Ver0::GetModuleName() : name;
}
