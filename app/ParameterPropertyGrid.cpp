/*
 * Turns settings parameters into property grid rows and turns a row back into a value that can
 * wait for OK. FillCategory walks the parameter tree and asks MakeItem for each leaf; MakeItem
 * chooses between the stored value and a pending one, and MakeTypedItem picks the item class from
 * the node's type. ReadPendingValue goes the other way, casting the item to the class expected for
 * the same node type. The two switches have to agree: a type whose item class changes in one but
 * not in the other reads back as no value. A null item means the setting gets no row.
 */
#include "app/ParameterPropertyGrid.h"

#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/GeneralSettingsParameterStyle.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/ui/LogFontRecord.h"
#include "platform/ui/LogPenRecord.h"
#include "platform/kit/PropertyGridItemBool.h"
#include "platform/kit/PropertyGridItemColor.h"
#include "platform/kit/PropertyGridItemDate.h"
#include "platform/kit/PropertyGridItemDateAndTime.h"
#include "platform/kit/PropertyGridItemDouble.h"
#include "platform/kit/PropertyGridItemFilePath.h"
#include "platform/kit/PropertyGridItemFont.h"
#include "platform/kit/PropertyGridItemLimitedNumber.h"
#include "platform/kit/PropertyGridItemPen.h"
#include "platform/kit/PropertyGridItemReadOnly.h"
#include "platform/kit/PropertyGridItemSize.h"
#include "platform/kit/PropertyGridItemTime.h"
#include "platform/util/BinaryStringSerializer.h"

namespace {

// Compares with a default-made record, so a single hint of whatever kind makes this false.
bool HasNoAdditionalInfo(const Settings::AdditionalInfos& infos) { return infos == Settings::AdditionalInfos{}; }

// Numeric limits give the bounded item and a node without hints the plain one. Hints of another
// kind without limits give null, hence no row. ReadPendingValue asks for PropertyGridItemNumber
// whichever of the two was made.
std::unique_ptr<PropertyGridItem> MakeWholeNumberItem(const Settings& node)
{
    const auto& infos = node.AdditionalInfo();
    const std::wstring& name = node.GetDisplayName();
    if (infos.numeric)
        return std::make_unique<PropertyGridItemLimitedNumber>(name, static_cast<int>(node),
                                                               static_cast<int>(infos.numeric->minimum),
                                                               static_cast<int>(infos.numeric->maximum),
                                                               infos.numeric->spinButtons);
    if (HasNoAdditionalInfo(infos))
        return std::make_unique<PropertyGridItemNumber>(name, static_cast<int>(node));
    return nullptr;
}

std::unique_ptr<PropertyGridItem> MakeBoolItem(const Settings& node)
{
    auto item = std::make_unique<PropertyGridItemBool>(node.GetDisplayName(), static_cast<bool>(node));
    // The check box style wins: when it is set, the two captions are not used. Without the hint
    // the item keeps its own look.
    if (const auto& yesNo = node.AdditionalInfo().yesNo) {
        if (yesNo->asCheckBox)
            item->SetCheckBoxStyle();
        else
            item->SetTrueFalseText(yesNo->yesCaption, yesNo->noCaption);
    }
    return item;
}

std::unique_ptr<PropertyGridItem> MakeDateTimeItem(const Settings& node)
{
    const auto& dateTime = node.AdditionalInfo().dateTime;
    const std::wstring format = dateTime ? dateTime->format : std::wstring();
    // Formats 2 and 3 both give a time item and differ only in the flag passed, true for 2. Every
    // other format, and a node without the hint, falls through to date and time.
    if (format == L"2" || format == L"3")
        return std::make_unique<PropertyGridItemTime>(node.GetDisplayName(), static_cast<COleDateTime>(node),
                                                      format == L"2");
    return std::make_unique<PropertyGridItemDateAndTime>(node.GetDisplayName(), static_cast<COleDateTime>(node));
}

std::unique_ptr<PropertyGridItem> MakeFilePathItem(const Settings& node)
{
    const std::wstring& name = node.GetDisplayName();
    if (const auto& filePath = node.AdditionalInfo().filePath)
        return std::make_unique<PropertyGridItemFilePath>(name, static_cast<std::wstring>(node), name,
                                                          filePath->filter, filePath->extension);
    return std::make_unique<PropertyGridItemFilePath>(name, static_cast<std::wstring>(node));
}

// A record that does not read shows the defaults, which an edit then replaces.
template <typename Record, typename Value> Value ReadRecord(const Settings& node)
{
    // Either step may fail, the text to bytes or the bytes to a record. FromBytes runs only when
    // there are bytes, and both failures end in the same default value.
    const auto bytes = BinaryStringSerializer::ConvertTextToBin(static_cast<std::wstring>(node));
    const auto value = bytes ? Record::FromBytes(*bytes) : std::nullopt;
    return value ? *value : Value{};
}

// The value must be taken from `node`, not from the parameter's own node: MakeItem may pass a copy
// that carries a pending edit. The parameter serves only the style case, which needs its class.
std::unique_ptr<PropertyGridItem> MakeTypedItem(const GeneralSettingsParameter& parameter, const Settings& node)
{
    const std::wstring& name = node.GetDisplayName();
    switch (node.GetType()) {
    case evtGroup:
        return std::make_unique<PropertyGridItemCategory>(name);
    case evtColor:
        // The inner cast selects the node's unsigned long conversion; the outer one makes that
        // number a COLORREF.
        return std::make_unique<PropertyGridItemColor>(name, static_cast<COLORREF>(static_cast<unsigned long>(node)));
    case evtSize:
        return std::make_unique<PropertyGridItemSize>(name, static_cast<CSize>(node));
    case evtInt:
    case evtIntLimited:
        return MakeWholeNumberItem(node);
    case evtDouble:
        return std::make_unique<PropertyGridItemDouble>(name, static_cast<double>(node));
    case evtBool:
        return MakeBoolItem(node);
    case evtText:
        return std::make_unique<PropertyGridItem>(name, static_cast<std::wstring>(node));
    case evtReadOnlyText: {
        auto item = std::make_unique<PropertyGridItem>(name, static_cast<std::wstring>(node));
        item->SetReadOnly(true);
        return item;
    }
    case evtReadOnlyValue:
        return std::make_unique<PropertyGridItemReadOnly>(name, static_cast<std::wstring>(node));
    case evtFilePath:
        return MakeFilePathItem(node);
    case evtDateTime:
        return MakeDateTimeItem(node);
    case evtDate:
        return std::make_unique<PropertyGridItemDate>(name, static_cast<COleDateTime>(node));
    case evtFont:
        return std::make_unique<PropertyGridItemFont>(name, ReadRecord<LogFontRecord, Font>(node));
    case evtPen:
        return std::make_unique<PropertyGridItemPen>(name, ReadRecord<LogPenRecord, Pen>(node));
    case evtOptionList:
        return std::make_unique<ParameterPropertyGrid::OptionListPropertyGridItem>(node);
    case evtPassword: {
        // The node's text is decrypted for the row. ReadPendingValue returns the row's text as it
        // is, without encrypting it again.
        auto item = std::make_unique<PropertyGridItem>(name, Settings::DecryptValue(static_cast<std::wstring>(node)));
        item->SetPassword(true);
        return item;
    }
    case evtStyle:
        if (const auto* style = dynamic_cast<const GeneralSettingsParameterStyle*>(&parameter)) {
            auto item = std::make_unique<ParameterPropertyGrid::StylesListPropertyGridItem>(*style);
            // Selected here and not in the item's constructor, which sees only the parameter and
            // so would miss a pending choice held by `node`.
            item->SetCurrentData(static_cast<int>(node));
            return item;
        }
        return nullptr;
    default:
        return nullptr;
    }
}

template <typename Item> const Item* AsItem(const PropertyGridItem& item) { return dynamic_cast<const Item*>(&item); }

} // namespace

// Reads the caption through the parameter's node, so that node must not be null; MakeItem has
// checked it by then. Each entry carries the style's id as its data, so the choice does not depend
// on the order of the list.
ParameterPropertyGrid::StylesListPropertyGridItem::StylesListPropertyGridItem(
    const GeneralSettingsParameterStyle& parameter)
    : PropertyGridItemEnum(parameter.GetNode()->GetDisplayName()), m_parameter(parameter)
{
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(parameter.GetStyleType()))
        AddConstraint(style->GetName(), style->GetId());
}

ParameterPropertyGrid::OptionListPropertyGridItem::OptionListPropertyGridItem(const Settings& node)
    : PropertyGridItemEnum(node.GetDisplayName())
{
    const SettingsOptionList& options = node.OptionList();
    // An entry's data is its index from 0: with three options, choosing the second makes
    // ReadPendingValue return 1. CurrentOptionID is matched against these same numbers.
    for (std::size_t i = 0; i < options.Size(); ++i)
        AddConstraint(options.GetOption(i).GetDisplayName(), static_cast<std::intptr_t>(i));
    SetCurrentData(options.CurrentOptionID());
}

// Works depth first and keeps the container's order. `pending` may be null and is handed down
// unchanged to every level.
void ParameterPropertyGrid::FillCategory(PropertyGridItem& category,
                                         const GeneralSettingsParametersContainer& parameters,
                                         const SettingsChanges* pending)
{
    for (std::size_t i = 0; i < parameters.GetParametersCount(); ++i) {
        const GeneralSettingsParameter& parameter = parameters.GetParameter(i);
        // A parameter with sub-parameters becomes a category and its own node is not looked at.
        // The category is added before it is filled, so it stays even if none of its parameters
        // gives a row.
        if (const GeneralSettingsParametersContainer* sub = parameter.GetSubParameters()) {
            auto& child = category.AddChildItem(std::make_unique<PropertyGridItemCategory>(sub->GetCaption()));
            FillCategory(child, *sub, pending);
        } else if (auto item = MakeItem(parameter, pending)) {
            category.AddChildItem(std::move(item));
        }
    }
}

std::unique_ptr<PropertyGridItem> ParameterPropertyGrid::MakeItem(const GeneralSettingsParameter& parameter,
                                                                  const SettingsChanges* pending)
{
    Settings* node = parameter.GetNode();
    // A setting without a display name is left out of the grid, as is one whose node is missing or
    // invalid.
    if (node == nullptr || !node->IsValid() || node->GetDisplayName().empty())
        return nullptr;
    // An edit waiting for OK is what the user sees when the page comes back.
    const SettingsChanges::PendingValue* value = pending ? pending->Find(*node) : nullptr;
    std::unique_ptr<PropertyGridItem> item;
    if (value != nullptr) {
        // The edit is applied to a copy, so the stored node stays as it was: with 5 stored and 8
        // pending, the row shows 8 while the node still holds 5. A pending value that cannot be
        // applied falls back to the stored one.
        Settings edited(*node);
        item = SettingsChanges::ApplyValue(edited, *value) ? MakeTypedItem(parameter, edited)
                                                           : MakeTypedItem(parameter, *node);
    } else {
        item = MakeTypedItem(parameter, *node);
    }
    // The row refers to the real node even when it shows a pending value; `edited` is gone by now,
    // and a pointer to it would dangle.
    if (item)
        item->SetItemData(node);
    return item;
}

// The node supplies only the type; the value comes from the item. Empty when the type has no case
// here, such as groups and read-only texts, or when the item is of another class.
std::optional<SettingsChanges::PendingValue> ParameterPropertyGrid::ReadPendingValue(const PropertyGridItem& item,
                                                                                     const Settings& node)
{
    switch (node.GetType()) {
    case evtColor:
        if (const auto* color = AsItem<PropertyGridItemColor>(item))
            return color->GetColor();
        break;
    case evtSize:
        if (const auto* size = AsItem<PropertyGridItemSize>(item))
            return size->GetSize();
        break;
    case evtInt:
    case evtIntLimited:
        if (const auto* number = AsItem<PropertyGridItemNumber>(item))
            return number->GetNumber();
        break;
    case evtDouble:
        if (const auto* real = AsItem<PropertyGridItemDouble>(item))
            return real->GetDouble();
        break;
    case evtBool:
        // A bool is returned as the int 1 or 0, not as a bool.
        if (const auto* yesNo = AsItem<PropertyGridItemBool>(item))
            return yesNo->GetBool() ? 1 : 0;
        break;
    case evtText:
    case evtFilePath:
    case evtPassword:
        // No cast is needed: these rows are read through the base class's text.
        return item.GetValue();
    case evtDateTime:
    case evtDate:
        if (const auto* dateTime = AsItem<PropertyGridItemDateTime>(item))
            return dateTime->GetDateTime();
        break;
    case evtFont:
        if (const auto* font = AsItem<PropertyGridItemFont>(item))
            return font->GetFont();
        break;
    case evtPen:
        if (const auto* pen = AsItem<PropertyGridItemPen>(item))
            return pen->GetPen();
        break;
    case evtOptionList:
        if (const auto* list = AsItem<PropertyGridItemEnum>(item))
            return static_cast<int>(list->GetCurrentData());
        break;
    case evtStyle:
        // The style id travels with a pointer to its parameter, so the parameter must still exist
        // when the choice is used.
        if (const auto* styles = AsItem<StylesListPropertyGridItem>(item))
            return SettingsChanges::StyleChoice{static_cast<int>(styles->GetCurrentData(0)), &styles->GetParameter()};
        break;
    default:
        break;
    }
    return std::nullopt;
}
