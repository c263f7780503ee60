/*
 * Follows a module's default style from its making until the container takes it. KeptOrNew looks
 * in the container first, and otherwise makes a style and notes it in a static list. Keep finds
 * the style in that list, directly or through a related style, and moves it to the container.
 */
#include "platform/core/ModuleDefaultStyle.h"

#include "platform/core/StylesContainer.h"

#include <algorithm>
#include <vector>

namespace {

// The defaults made fresh, not yet in the container.
std::vector<std::weak_ptr<StyleBase>>& MadeDefaults()
{
    // Weak pointers, so the list does not keep alive a default that no window uses any more.
    static std::vector<std::weak_ptr<StyleBase>> made;
    return made;
}

} // namespace

std::shared_ptr<StyleBase> ModuleDefaultStyle::KeptOrNew(StyleType type,
                                                         const std::function<std::shared_ptr<StyleBase>()>& make)
{
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(type))
        if (style->GetType() == type && style->GetName() == kName)
            return style;
    // Without `make` the type's own factory is used; a null result is returned but not noted.
    std::shared_ptr<StyleBase> made = make ? make() : StyleBase::CreateStyleFromType(type);
    if (made) {
        std::erase_if(MadeDefaults(), [](const std::weak_ptr<StyleBase>& style) { return style.expired(); });
        MadeDefaults().push_back(made);
    }
    return made;
}

bool ModuleDefaultStyle::Keep(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return false;
    // The style itself, or the default whose part it is (a chart window's
    // drawing style).
    std::vector<std::weak_ptr<StyleBase>>& made = MadeDefaults();
    const auto found = std::ranges::find_if(made, [&style](const std::weak_ptr<StyleBase>& one) {
        const std::shared_ptr<StyleBase> kept = one.lock();
        return kept && (kept == style || kept->HasRelatedStyle(style));
    });
    if (found == made.end())
        return false;
    // Locked before the erase, which invalidates `found`.
    const std::shared_ptr<StyleBase> kept = found->lock();
    made.erase(found);
    if (kept->GetName().empty())
        kept->SetName(kName);
    StylesContainer::Instance().AddStyle(kept);
    return true;
}

bool ModuleDefaultStyle::IsNameReserved(const std::wstring& name, const StyleBase* style)
{
    // The name is compared loosely, the exemption exactly: a style must already carry kName letter
    // for letter.
    return StylesContainer::SameName(name, kName) && !(style && style->GetName() == kName);
}
