#pragma once

class CmdTarget;
class Controls;

// Every visible control with an id asks `target` what it shows (the idle
// pass); true when any of them now shows another check, enable state,
// caption or edit text, so that its bar repaints at once.
bool UpdateControlsCommandUI(const Controls& controls, CmdTarget& target);
