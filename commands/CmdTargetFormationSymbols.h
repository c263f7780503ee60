#pragma once
#include "commands/CmdTargetBase.h"

class CmdUI;
struct NotifyHeader;

// The drawing tab's symbols gallery (33613): it shows the chart library's
// current symbol checked, and a pick makes the picked symbol the current one.
// It stands in the frame's drawing-tools slot until the drawing tools come.
class CmdTargetFormationSymbols : public CmdTargetBase {
private:
    void OnUpdateSymbols(CmdUI* ui);
    void OnSymbolPicked(NotifyHeader* header, LResult* result);

    DECLARE_MESSAGE_MAP()
};
