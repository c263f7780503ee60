/*
 * Creates one target for each drawing-tool tab or group of tools and offers them every message in
 * a fixed order until one accepts it.
 */
#include "commands/FormationCmdTargetsCollection.h"

#include "commands/CmdTargetFormationMainTab.h"
#include "commands/CmdTargetFormationCommon.h"
#include "commands/CmdTargetFormationAndrewsPitchfork.h"
#include "commands/CmdTargetFormationRegressionChannel.h"
#include "commands/CmdTargetFormationShape.h"
#include "commands/CmdTargetFormationFibo.h"
#include "commands/CmdTargetFormationFiboTimeRange.h"
#include "commands/CmdTargetFormationFiboAngleAndFan.h"
#include "commands/CmdTargetFormationFiboTimeZone.h"
#include "commands/CmdTargetFormationGannFan.h"
#include "commands/CmdTargetFormationGannLine.h"
#include "commands/CmdTargetFormationCycleLines.h"
#include "commands/CmdTargetFormationVerticalHorizontalLine.h"
#include "commands/CmdTargetFormationAngleLine.h"

// The order is the priority: where two targets handle the same id, the earlier one gets it, so the
// main tab and the common target come before the tools' own. A new target must be added here to
// receive messages. The targets are made once and held as long as this collection.
FormationCmdTargetsCollection::FormationCmdTargetsCollection()
    : m_targets{
          std::make_shared<CmdTargetFormationMainTab>(),
          std::make_shared<CmdTargetFormationCommon>(),
          std::make_shared<CmdTargetFormationAndrewsPitchfork>(),
          std::make_shared<CmdTargetFormationRegressionChannel>(),
          std::make_shared<CmdTargetFormationShape>(),
          std::make_shared<CmdTargetFormationFibo>(),
          std::make_shared<CmdTargetFormationFiboTimeRange>(),
          std::make_shared<CmdTargetFormationFiboAngleAndFan>(),
          std::make_shared<CmdTargetFormationFiboTimeZone>(),
          std::make_shared<CmdTargetFormationGannFan>(),
          std::make_shared<CmdTargetFormationGannLine>(),
          std::make_shared<CmdTargetFormationCycleLines>(),
          std::make_shared<CmdTargetFormationVerticalHorizontalLine>(),
          std::make_shared<CmdTargetFormationAngleLine>(),
      }
{
}

// A target that returns false passes the message on to the next. The base class is not called, so
// rows in a message map of this class itself would not be reached.
bool FormationCmdTargetsCollection::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    for (const auto& target : m_targets)
        if (target->OnCmdMsg(id, code, extra, handlerInfo))
            return true;
    return false;
}
