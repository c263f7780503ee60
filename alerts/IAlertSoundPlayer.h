#pragma once

// Where the alerts module asks for the sound of a fired alert (the sound
// thread); tests put a fake in its place.
class IAlertSoundPlayer {
public:
    virtual ~IAlertSoundPlayer() = default;
    // The sound of a side (AlertCommon::edatSell or edatBuy); any thread.
    virtual void Play(int side) = 0;
    // Ends the playing; at shutdown.
    virtual void Stop() = 0;
};
