#pragma once
#include "app/PulpitFrame.h"

// The edition's main frame: how it writes a desktop's panels.
class PulpitFrameV4Orbis : public PulpitFrame {
protected:
    bool SaveDesktop(const std::wstring& path, Settings& node, bool embedStyles) override;
};
