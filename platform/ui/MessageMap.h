#pragma once
#include "platform/ui/Msg.h"

#include <span>
#include <type_traits>
#include <utility>

class CmdTarget;
class CmdUI;

// What WM_NOTIFY carries: the control that notifies and its code. Controls
// with more to tell derive their notification from it.
struct NotifyHeader {
    WndHandle hwndFrom{};
    unsigned idFrom = 0;
    int code = 0;
};

// The extra argument of CmdTarget::OnCmdMsg for a notification.
struct NotifyExtra {
    NotifyHeader* header = nullptr;
    LResult* result = nullptr;
};

// The extra argument for a window-message row: the message's parameters and
// the handler's result.
struct MessageExtra {
    WParam wParam = 0;
    LParam lParam = 0;
    LResult result = 0;
};

namespace MessageMapDetail {

template <class T>
struct MemberFunction;
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};

template <auto F>
using ClassOf = typename MemberFunction<decltype(F)>::Class;

// Calls handler F of `target`. A handler returning void has handled the
// message; one returning bool says whether it has.
template <auto F, class... A>
bool Call(CmdTarget& target, A&&... args)
{
    auto& self = static_cast<ClassOf<F>&>(target);
    if constexpr (std::is_void_v<std::invoke_result_t<decltype(F), ClassOf<F>&, A...>>) {
        (self.*F)(std::forward<A>(args)...);
        return true;
    } else {
        return static_cast<bool>((self.*F)(std::forward<A>(args)...));
    }
}

} // namespace MessageMapDetail

// One row of a message map: a kind, a code, a range of ids and the member
// function that handles them. Rows are made with the builders below, each
// taking the handler as a template argument:
//   Command<&C::F>(id)                 void F() or bool F(unsigned id)
//   CommandRange<&C::F>(first, last)   void F(unsigned id) or bool F(unsigned id)
//   Control<&C::F>(code, id)           a control's notification through WM_COMMAND
//   UpdateCommandUI<&C::F>(id), UpdateCommandUIRange<&C::F>(first, last)
//                                      void F(CmdUI*)
//   Notify<&C::F>(code, id)            void F(NotifyHeader*, LResult*) or bool ...
//   NotifyRange<&C::F>(code, first, last)
//                                      void F(unsigned id, NotifyHeader*, LResult*) or bool ...
//   Message<&C::F>(message)            LResult F(WParam, LParam)
// Only the first matching row runs; a handler returning bool that answers
// false leaves the message unhandled, for the next command target.
struct MessageMapEntry {
    enum class Kind { Command, UpdateCommandUI, Notify, Message };
    using Handler = bool (*)(CmdTarget& target, unsigned id, void* extra);

    Kind kind;
    // The control notification code of a command (0 for menus, buttons and
    // ribbon controls), the notification code (16 bits) or the message.
    unsigned code;
    unsigned firstId;
    unsigned lastId;
    Handler handler;

    constexpr bool Matches(Kind wantedKind, unsigned wantedCode, unsigned id) const
    {
        return kind == wantedKind && code == wantedCode && id >= firstId && id <= lastId;
    }

    template <auto F>
    static constexpr MessageMapEntry Command(unsigned id)
    {
        return Control<F>(0, id);
    }
    template <auto F>
    static constexpr MessageMapEntry Control(unsigned code, unsigned id)
    {
        return {Kind::Command, code, id, id, &CommandThunk<F>};
    }
    template <auto F>
    static constexpr MessageMapEntry CommandRange(unsigned firstId, unsigned lastId)
    {
        return {Kind::Command, 0, firstId, lastId, &CommandThunk<F>};
    }
    template <auto F>
    static constexpr MessageMapEntry UpdateCommandUI(unsigned id)
    {
        return UpdateCommandUIRange<F>(id, id);
    }
    template <auto F>
    static constexpr MessageMapEntry UpdateCommandUIRange(unsigned firstId, unsigned lastId)
    {
        return {Kind::UpdateCommandUI, 0, firstId, lastId, &UpdateThunk<F>};
    }
    template <auto F>
    static constexpr MessageMapEntry Notify(int code, unsigned id)
    {
        return {Kind::Notify, NotifyCodeBits(code), id, id, &NotifyThunk<F>};
    }
    template <auto F>
    static constexpr MessageMapEntry NotifyRange(int code, unsigned firstId, unsigned lastId)
    {
        return {Kind::Notify, NotifyCodeBits(code), firstId, lastId, &NotifyRangeThunk<F>};
    }
    template <auto F>
    static constexpr MessageMapEntry Message(unsigned message)
    {
        return {Kind::Message, message, 0, 0, &MessageThunk<F>};
    }

    static constexpr unsigned NotifyCodeBits(int code) { return static_cast<unsigned>(code) & 0xFFFFu; }

private:
    template <auto F>
    static bool CommandThunk(CmdTarget& target, unsigned id, void*)
    {
        using C = MessageMapDetail::ClassOf<F>;
        if constexpr (std::is_invocable_v<decltype(F), C&>)
            return MessageMapDetail::Call<F>(target);
        else
            return MessageMapDetail::Call<F>(target, id);
    }
    template <auto F>
    static bool UpdateThunk(CmdTarget& target, unsigned, void* extra)
    {
        return MessageMapDetail::Call<F>(target, static_cast<CmdUI*>(extra));
    }
    template <auto F>
    static bool NotifyThunk(CmdTarget& target, unsigned, void* extra)
    {
        auto* notify = static_cast<NotifyExtra*>(extra);
        return MessageMapDetail::Call<F>(target, notify->header, notify->result);
    }
    template <auto F>
    static bool NotifyRangeThunk(CmdTarget& target, unsigned id, void* extra)
    {
        auto* notify = static_cast<NotifyExtra*>(extra);
        return MessageMapDetail::Call<F>(target, id, notify->header, notify->result);
    }
    template <auto F>
    static bool MessageThunk(CmdTarget& target, unsigned, void* extra)
    {
        auto* message = static_cast<MessageExtra*>(extra);
        auto& self = static_cast<MessageMapDetail::ClassOf<F>&>(target);
        message->result = (self.*F)(message->wParam, message->lParam);
        return true;
    }
};

// A class's rows and the map of its base class, searched after them.
struct MessageMap {
    const MessageMap* (*base)() = nullptr;
    std::span<const MessageMapEntry> entries;

    // The first matching row of this map, else of the base maps; null when
    // none matches.
    const MessageMapEntry* Find(MessageMapEntry::Kind kind, unsigned code, unsigned id) const;
};

// In the class, after its other members: the class has a message map.
#define DECLARE_MESSAGE_MAP()                                                      \
protected:                                                                         \
    static const MessageMap* GetThisMessageMap();                                  \
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

// In the class's source file, around its rows:
//   BEGIN_MESSAGE_MAP(CmdTargetCharts, CmdTarget)
//       E::Command<&ThisClass::OnNewChart>(ID_NEW_CHART),
//   END_MESSAGE_MAP()
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                        \
    const MessageMap* theClass::GetThisMessageMap()                   \
    {                                                                 \
        using ThisClass = theClass;                                   \
        using TheBaseClass = baseClass;                               \
        using E = MessageMapEntry;                                    \
        static constexpr MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                          \
    }                                                                              \
    ;                                                                              \
    static constexpr MessageMap map{&TheBaseClass::GetThisMessageMap, entries};    \
    return &map;                                                                   \
    }
