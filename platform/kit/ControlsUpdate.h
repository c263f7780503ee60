#pragma once

class CmdTarget;
class Controls;

// Every control with an id, hidden ones too, asks `target` what it shows
// (the idle pass); true when any of them now shows another check, enable
// state, caption, edit text or visibility, so that its bar repaints at once.
bool UpdateControlsCommandUI(const Controls& controls, CmdTarget& target);
