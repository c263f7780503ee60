#pragma once

// What the application is busy with, as far as other parts must know: while a
// module library rebuilds many windows at once it blocks the ribbon's context
// updates and lets them run again afterwards.
class ApplicationState {
public:
    enum EState : int {
        Normal = 0,
        RibbonUpdatesBlocked = 1,
    };

    ApplicationState() = default;
    explicit ApplicationState(EState state) : m_state(state) {}

    EState GetState() const { return m_state; }
    void SetState(EState state) { m_state = state; }

    bool RibbonUpdateAlgorithmAllowed() const { return m_state != RibbonUpdatesBlocked; }

private:
    EState m_state = Normal;
};
