#pragma once
#include "platform/core/StyleBase.h"

#include <functional>
#include <memory>
#include <string>

// A module's default style: the look of its windows that follow no named
// style. It stays out of the styles container, which writes only what it
// holds, until the user saves an edit of it; then the container keeps it as
// "Domyślny" of its kind and the next start finds it there again. UI thread
// only.
class ModuleDefaultStyle {
public:
    static constexpr wchar_t kName[] = L"Domyślny";

    // The default the container keeps for the kind, else a new one from
    // `make`, remembered as a module default.
    static std::shared_ptr<StyleBase> KeptOrNew(StyleType type, const std::function<std::shared_ptr<StyleBase>()>& make);
    // For a module default the container does not hold yet, or a style
    // related to one: the container takes that default, named "Domyślny"
    // when it has no name. Other styles are left alone; true when one was
    // taken.
    static bool Keep(const std::shared_ptr<StyleBase>& style);
    // "Domyślny" (in any case, with blanks around it or not) belongs to the module defaults, which the
    // next start finds by it: a user's style named so would be taken for
    // its kind's default and leave every gallery. Only a style that already
    // carries the name (the kept default itself) may keep it.
    static bool IsNameReserved(const std::wstring& name, const StyleBase* style);
};
