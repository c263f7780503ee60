#pragma once
#include "commands/CmdTargetBase.h"
#include "platform/ui/MessageMap.h"

// The message-map rows every grid module's display-options group has: the
// style gallery, the colour galleries (ids kFirstColour to kLastColour),
// the font buttons, "Więcej opcji" and "Przywróć". A target names it as the
// base of its own map, which then holds only the module's own rows (a row of
// its own for one of these ids wins):
//     BEGIN_MESSAGE_MAP(CmdTargetX, DisplayOptionRows<CmdTargetX>)
// T has the ids (kStyleGallery, kFontLarger, kFontSmaller, kFontRestore,
// kMoreOptions, kRestore, kFirstColour, kLastColour), the handlers of
// ModuleDisplayTarget's names, and makes this template its friend.
template <class T>
class DisplayOptionRows {
public:
    static const MessageMap* GetThisMessageMap();
};

template <class T>
const MessageMap* DisplayOptionRows<T>::GetThisMessageMap()
{
    using E = MessageMapEntry;
    // clang-format off
    static constexpr MessageMapEntry entries[] = {
        E::UpdateCommandUI<&T::OnUpdateStyleGallery>(T::kStyleGallery),
        E::Notify<&T::OnStyleFill>(CmdTargetBase::kNotifyStyleFill, T::kStyleGallery),
        E::Notify<&T::OnStylePreviewChange>(CmdTargetBase::kNotifyPreviewChange, T::kStyleGallery),
        E::Notify<&T::OnStylePreviewCancel>(CmdTargetBase::kNotifyPreviewCancel, T::kStyleGallery),
        E::Notify<&T::OnStylePreviewApply>(CmdTargetBase::kNotifyPreviewApply, T::kStyleGallery),
        E::Command<&T::OnFontLarger>(T::kFontLarger),
        E::UpdateCommandUI<&T::EnableAlways>(T::kFontLarger),
        E::Command<&T::OnFontSmaller>(T::kFontSmaller),
        E::UpdateCommandUI<&T::EnableAlways>(T::kFontSmaller),
        E::Command<&T::OnFontRestore>(T::kFontRestore),
        E::UpdateCommandUI<&T::EnableAlways>(T::kFontRestore),
        E::UpdateCommandUI<&T::EnableAlways>(T::kMoreOptions),
        E::Command<&T::OnRestore>(T::kRestore),
        E::UpdateCommandUI<&T::EnableAlways>(T::kRestore),
        // The colour galleries act through their notifications only.
        E::NotifyRange<&T::OnColourChange>(CmdTargetBase::kNotifyPreviewChange, T::kFirstColour, T::kLastColour),
        E::NotifyRange<&T::OnColourCancel>(CmdTargetBase::kNotifyPreviewCancel, T::kFirstColour, T::kLastColour),
        E::NotifyRange<&T::OnColourApply>(CmdTargetBase::kNotifyPreviewApply, T::kFirstColour, T::kLastColour),
        E::NotifyRange<&T::OnColourQuery>(CmdTargetBase::kNotifyColourQuery, T::kFirstColour, T::kLastColour),
        E::UpdateCommandUIRange<&T::EnableAlways>(T::kFirstColour, T::kLastColour),
    };
    // clang-format on
    static constexpr MessageMap map{&T::BaseMessageMap, entries};
    return &map;
}
