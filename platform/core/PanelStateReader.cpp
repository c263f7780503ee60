/*
 * Passes each call to one reader object made in the constructor. Copies of a PanelStateReader
 * share that object and its position, so Iterate on one moves the others too.
 */
#include "platform/core/PanelStateReader.h"

PanelStateReader::PanelStateReader(const std::wstring& path)
    : m_impl(std::make_shared<PanelStateReaderImpl_Ver1>(path))
{
}

bool PanelStateReader::IsLoaded() const
{
    return m_impl->IsLoaded();
}

bool PanelStateReader::Iterate()
{
    return m_impl->Iterate();
}

std::wstring PanelStateReader::GetModuleName() const
{
    return m_impl->GetModuleName();
}

std::wstring PanelStateReader::GetWindowName() const
{
    return m_impl->GetWindowName();
}

std::optional<CRect> PanelStateReader::GetRefusedRect() const
{
    return m_impl->GetRefusedRect();
}

std::optional<SavedWindowPlacement> PanelStateReader::GetWindowPlacement() const
{
    return m_impl->GetWindowPlacement();
}
