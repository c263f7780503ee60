#pragma once
#include "app/PulpitFrame.h"

// The edition's main frame. Stand-in until the window layer arrives.
class PulpitFrameV4Orbis : public PulpitFrame {
};
