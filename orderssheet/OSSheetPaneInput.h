#pragma once
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/ui/Msg.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <memory>

// What the sheet's side panes (summaries, chart) do with input meant for
// the sheet window they sit in.

// A press in a pane keeps the sheet window's frame active (WM_NCACTIVATE).
inline void KeepSheetFrameActive(const Msg& message, Wnd* sheet)
{
    constexpr unsigned kNcActivate = 0x0086;
    if (sheet && sheet->GetSafeHwnd() != WndHandle{} &&
        (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN))
        sheet->SendMessage(kNcActivate, 1, 1);
}

// An object dropped on a pane is the sheet window's to take; without a
// sheet that takes drops it counts as taken.
inline bool ForwardDropToSheet(Wnd* sheet, std::unique_ptr<DDBaseDataObject> object, CPoint point)
{
    auto* target = dynamic_cast<DragAndDropDataProcess*>(sheet);
    return target ? target->ProcessDroppedObject(std::move(object), point) : true;
}
