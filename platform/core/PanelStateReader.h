#pragma once
#include "platform/core/PanelStateReaderImpl_Ver1.h"

#include <memory>
#include <string>

// Reads a panel file of any layout through the newest reader. The file is
// loaded when the reader is made; step through the module window entries
// with Iterate and ask the names of the current one.
//
// Names are answered as the file holds them; whoever turns one into a path
// checks it with OPath::IsSafePathComponent.
class PanelStateReader {
public:
    explicit PanelStateReader(const std::wstring& path);

    bool IsLoaded() const;
    bool Iterate();
    std::wstring GetModuleName() const;
    std::wstring GetWindowName() const;
    std::optional<SavedWindowPlacement> GetWindowPlacement() const;
    std::optional<CRect> GetRefusedRect() const;

private:
    std::shared_ptr<PanelStateReaderImpl_Ver1> m_impl;
};
