#pragma once
#include "platform/core/IGenericModule.h"

// The formula language as a module of the shell: the ribbon's "Edytor" tab
// is registered for it and shown while the formula editor is the window the
// user works in.
class OFLModule : public IGenericModule {
public:
    std::wstring GetModuleName() const override { return L"OFL"; }
    bool SerialiseInLastSession() const override { return false; }
};
