#pragma once
#include "platform/core/PanelStateReaderImpl_Ver0.h"

// Reader of the current panel layout, which names the module in
// "ModuleName"; an entry without it is read as the older layout.
class PanelStateReaderImpl_Ver1 : public PanelStateReaderImpl_Ver0 {
public:
    explicit PanelStateReaderImpl_Ver1(const std::wstring& path);

    std::wstring GetModuleName() const override;
};
