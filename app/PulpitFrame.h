#pragma once

// The main frame. Stand-in until the window layer arrives; the frame deletes
// itself when its window is destroyed.
class PulpitFrame {
public:
    PulpitFrame() = default;
    PulpitFrame(const PulpitFrame&) = delete;
    PulpitFrame& operator=(const PulpitFrame&) = delete;
    virtual ~PulpitFrame() = default;
};
