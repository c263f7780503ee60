#pragma once
#include "app/SettingsChanges.h"
#include "platform/kit/PropertyGrid.h"
#include "platform/kit/PropertyGridItemEnum.h"

#include <memory>
#include <optional>

class GeneralSettingsParameter;
class GeneralSettingsParameterStyle;
class GeneralSettingsParametersContainer;
class Settings;

// The options dialog's grid: one item per parameter, of the kind its
// settings node's type asks for. Every item made for a parameter keeps its
// node as the item data.
class ParameterPropertyGrid : public PropertyGrid {
public:
    // The options of an option-list node, chosen by index.
    class OptionListPropertyGridItem : public PropertyGridItemEnum {
    public:
        explicit OptionListPropertyGridItem(const Settings& node);
    };

    // The styles of the parameter's kind, in the container's order, by
    // name with their ids as data; the node's id is chosen.
    class StylesListPropertyGridItem : public PropertyGridItemEnum {
    public:
        explicit StylesListPropertyGridItem(const GeneralSettingsParameterStyle& parameter);
        const GeneralSettingsParameterStyle& GetParameter() const { return m_parameter; }

    private:
        const GeneralSettingsParameterStyle& m_parameter;
    };

    // Adds to `category` an item for each parameter of `parameters`, in
    // order; a parameter with sub-parameters becomes a category filled the
    // same way. Items of nodes with a pending value in `pending` show it.
    static void FillCategory(PropertyGridItem& category, const GeneralSettingsParametersContainer& parameters,
                             const SettingsChanges* pending = nullptr);
    // The item for the parameter's node, or none: for an invalid node, an
    // empty display name, a type without an item, or an extra description
    // of the wrong kind.
    static std::unique_ptr<PropertyGridItem> MakeItem(const GeneralSettingsParameter& parameter,
                                                      const SettingsChanges* pending = nullptr);
    // The item's value in the pending form of the node's type; none for
    // types that are not edited.
    static std::optional<SettingsChanges::PendingValue> ReadPendingValue(const PropertyGridItem& item,
                                                                         const Settings& node);
    static Settings* NodeOf(const PropertyGridItem& item) { return static_cast<Settings*>(item.GetItemData()); }
};
