#include "commands/CmdTargetBase.h"

#include "platform/ui/CmdUI.h"

namespace {

std::function<bool()>& OpenTableQuery()
{
    static std::function<bool()> query;
    return query;
}

} // namespace

void CmdTargetBase::EnableAlways(CmdUI* ui) { ui->Enable(true); }

void CmdTargetBase::EnableWhenTableOpen(CmdUI* ui)
{
    const auto& query = OpenTableQuery();
    ui->Enable(query && query());
}

void CmdTargetBase::SetOpenTableQuery(std::function<bool()> query) { OpenTableQuery() = std::move(query); }
