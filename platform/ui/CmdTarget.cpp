/*
 * Turns an OnCmdMsg call into one message map lookup: the code picks the kind of row, and that
 * row's handler gives the answer. The base class's own map is empty.
 */
#include "platform/ui/CmdTarget.h"

#include "platform/ui/CmdUI.h"

const MessageMap* CmdTarget::GetThisMessageMap()
{
    static constexpr MessageMap map{};
    return &map;
}

bool CmdTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    using Kind = MessageMapEntry::Kind;
    const MessageMap* map = GetMessageMap();
    const auto bits = static_cast<unsigned>(code);

    // Tested before the high word is looked at, because -1 has every bit set.
    if (code == CN_UPDATE_COMMAND_UI) {
        const MessageMapEntry* entry = map->Find(Kind::UpdateCommandUI, 0, id);
        if (!entry)
            return false;
        auto* cmdUI = static_cast<CmdUI*>(extra);
        // Cleared for each target, since an earlier one may have set it to pass the request on.
        cmdUI->m_continueRouting = false;
        entry->handler(*this, id, extra);
        return !cmdUI->m_continueRouting;
    }
    if (HiWord(bits) == WM_NOTIFY) {
        const MessageMapEntry* entry = map->Find(Kind::Notify, LoWord(bits), id);
        return entry && entry->handler(*this, id, extra);
    }
    const MessageMapEntry* entry = map->Find(Kind::Command, bits, id);
    if (!entry)
        return false;
    if (handlerInfo) {
        handlerInfo->target = this;
        return true;
    }
    return entry->handler(*this, id, extra);
}
