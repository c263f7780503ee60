#pragma once
#include "platform/ui/CmdTarget.h"

#include <memory>
#include <vector>

// Every drawing-tool command, update and notification goes through this
// one frame target to the first of its targets that handles it: the main
// drawing tab's target, then the targets of the selected drawing's tabs.
class FormationCmdTargetsCollection : public CmdTarget {
public:
    FormationCmdTargetsCollection();

    bool OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo) override;

private:
    std::vector<std::shared_ptr<CmdTarget>> m_targets;
};
