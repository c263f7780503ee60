/*
 * Writes a chart's drawings into a Settings tree and reads them back. Lists are stored as a count
 * plus numbered keys, such as Formation0 or Time1, and parameters and display values are keyed by
 * their number, so those numbers are part of the stored format. Load rebuilds each drawing from
 * its kind, points and parameters, and one bad part among these drops that drawing while the
 * others go on. A bad display value costs just that value.
 */
#include "platform/modules/chart/FormationsSerializer.h"

#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/modules/chart/ChartDisplayParams.h"
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationShapes.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// More would be a damaged file rather than a chart anyone reads.
constexpr int kMaxFormations = 10000;
// A stored count above this refuses the level list, and with it the drawing.
constexpr int kMaxLevels = 100;
// A drawing's display values are numbered up to the extension's line type.
constexpr int kLastDisplayParam = 16;

// Level and 3 give Level3. Saving and loading meet only through these keys, so both sides must use
// the same prefixes.
std::wstring Numbered(const wchar_t* prefix, std::size_t index)
{
    return prefix + std::to_wstring(index);
}

// Levels go under Level0, Level1 and so on; Count tells LoadFiboLevels how many to expect.
void SaveFiboLevels(const FiboLevelsContainer& levels, Settings& node)
{
    node[L"NegativeAllowed"] = levels.NegativeValuesAllowed();
    node[L"Count"] = static_cast<int>(levels.Size());
    for (std::size_t i = 0; i < levels.Size(); ++i) {
        Settings& one = node[Numbered(L"Level", i)];
        one[L"Value"] = levels.GetLevel(i)->Value();
        one[L"Enabled"] = levels.GetLevel(i)->Enabled();
    }
}

// All or nothing: a count outside 0 to 100, an invalid entry or a value that is not finite gives
// null, which LoadParameter turns into nullopt and LoadFormation into a refused drawing. A count
// of 0 gives an empty list.
std::shared_ptr<FiboLevelsContainer> LoadFiboLevels(const Settings& node)
{
    const int count = static_cast<int>(node[L"Count"]);
    if (count < 0 || count > kMaxLevels)
        return nullptr;
    auto levels = std::make_shared<FiboLevelsContainer>();
    levels->NegativeValuesAllowed(static_cast<bool>(node[L"NegativeAllowed"]));
    for (int i = 0; i < count; ++i) {
        const Settings& one = node[Numbered(L"Level", static_cast<std::size_t>(i))];
        const double value = static_cast<double>(one[L"Value"]);
        if (!one.IsValid() || !std::isfinite(value))
            return nullptr;
        levels->AddLevel(std::make_shared<FiboLevel>(value, static_cast<int>(one[L"Enabled"])));
    }
    return levels;
}

// The fan's lines are fixed; only whether each is drawn is the user's.
void SaveGannLevels(const GannFanLevelsContainer& levels, Settings& node)
{
    for (std::size_t i = 0; i < levels.VerticalLevelsAmount(); ++i)
        node[Numbered(L"Vertical", i)] = levels.VerticalLevel(i)->Visible();
    node[L"Base"] = levels.BaseLevel()->Visible();
    for (std::size_t i = 0; i < levels.HorizontalLevelsAmount(); ++i)
        node[Numbered(L"Horizontal", i)] = levels.HorizontalLevel(i)->Visible();
}

// A new container already has its lines, and a line whose key is absent keeps its default
// visibility. So, unlike the Fibonacci list, this does not return null for incomplete data.
std::shared_ptr<GannFanLevelsContainer> LoadGannLevels(const Settings& node)
{
    auto levels = std::make_shared<GannFanLevelsContainer>();
    const auto take = [&node](const std::wstring& key, GannLevel& level) {
        if (node.Exists(key))
            level.Visible(static_cast<bool>(node[key]));
    };
    for (std::size_t i = 0; i < levels->VerticalLevelsAmount(); ++i)
        take(Numbered(L"Vertical", i), *levels->VerticalLevel(i));
    take(L"Base", *levels->BaseLevel());
    for (std::size_t i = 0; i < levels->HorizontalLevelsAmount(); ++i)
        take(Numbered(L"Horizontal", i), *levels->HorizontalLevel(i));
    return levels;
}

// Writes by the kind the value has now, while LoadParameter picks its reader by the kind of the
// parameter's default, so the two kinds must agree for a value to survive. An Empty value, or an
// object of neither level class, assigns nothing.
void SaveParameter(const SimpleValue& value, Settings& node)
{
    switch (value.GetKind()) {
    case SimpleValue::Kind::Number: node = value.AsDouble(); break;
    case SimpleValue::Kind::Unsigned: node = value.AsUnsigned(); break;
    case SimpleValue::Kind::Bool: node = value.AsBool(); break;
    case SimpleValue::Kind::Text: node = value.AsText(); break;
    case SimpleValue::Kind::Object:
        if (const auto* fibo = dynamic_cast<const FiboFormationParamValue*>(value.AsObject().get()))
            SaveFiboLevels(*fibo->Levels(), node);
        else if (const auto* gann = dynamic_cast<const GannFanFormationLevelsParam*>(value.AsObject().get()))
            SaveGannLevels(*gann->Levels(), node);
        break;
    case SimpleValue::Kind::Empty: break;
    }
}

// The stored value read as the kind the parameter has by default; none
// when it does not read.
std::optional<SimpleValue> LoadParameter(const SimpleValue& kind, const Settings& node)
{
    switch (kind.GetKind()) {
    case SimpleValue::Kind::Number: return SimpleValue(static_cast<double>(node));
    case SimpleValue::Kind::Unsigned: return SimpleValue(static_cast<unsigned>(node));
    case SimpleValue::Kind::Bool: return SimpleValue(static_cast<bool>(node));
    case SimpleValue::Kind::Text: return SimpleValue(static_cast<std::wstring>(node));
    // The default object only tells which class to build; its own levels are not used, as a fresh
    // list is read from the node.
    case SimpleValue::Kind::Object:
        if (dynamic_cast<const FiboFormationParamValue*>(kind.AsObject().get())) {
            if (auto levels = LoadFiboLevels(node))
                return SimpleValue(std::shared_ptr<SimpleValueObject>(
                    std::make_shared<FiboFormationParamValue>(std::move(levels))));
        } else if (dynamic_cast<const GannFanFormationLevelsParam*>(kind.AsObject().get())) {
            return SimpleValue(std::shared_ptr<SimpleValueObject>(
                std::make_shared<GannFanFormationLevelsParam>(LoadGannLevels(node))));
        }
        // Reached for an object of neither class and for a Fibonacci list that did not load.
        return std::nullopt;
    case SimpleValue::Kind::Empty: break;
    }
    return std::nullopt;
}

// LoadFormation reads these same keys back, so a key renamed here must be renamed there too.
void SaveFormation(const Formation& formation, Settings& node)
{
    node[L"Type"] = static_cast<int>(formation.Type());
    node[L"StyleId"] = formation.StyleId();
    node[L"SymbolId"] = formation.SymbolId();
    // 0 is not written; on loading, a missing key leaves the new drawing's own default in place.
    if (formation.BoundSeriesId() != 0)
        node[L"BoundSeriesId"] = formation.BoundSeriesId();
    node[L"PointCount"] = static_cast<int>(formation.Points().size());
    for (std::size_t i = 0; i < formation.Points().size(); ++i) {
        node[Numbered(L"Time", i)] = formation.Points()[i].time;
        node[Numbered(L"Value", i)] = formation.Points()[i].value;
    }
    Settings& params = node[L"Params"];
    // The key carries the parameter's enum number, so Angle (4) is stored as P4. Renumbering
    // FormationParam would make old files load into the wrong parameters.
    for (const auto& [param, value] : formation.Parameters())
        if (param != FormationParam::OhlcAvailable)   // the chart's data decides it
            SaveParameter(value, params[Numbered(L"P", static_cast<std::size_t>(param))]);
    // The node is left out when there is nothing to put in it, and LoadDisplayValues then returns
    // at once.
    if (!formation.DisplayValues().empty()) {
        Settings& display = node[L"Display"];
        for (const auto& [param, value] : formation.DisplayValues())
            display[Numbered(L"D", static_cast<std::size_t>(param))] = value;
    }
}

// The drawing's own display values; one out of range is left out (logged).
void LoadDisplayValues(const Settings& node, Formation& formation)
{
    if (!node.Exists(L"Display"))
        return;
    const Settings& display = node[L"Display"];
    // Tries the known numbers, D0 to D16, instead of walking the node, so a key such as D17 is
    // ignored.
    for (int param = 0; param <= kLastDisplayParam; ++param) {
        const std::wstring key = Numbered(L"D", static_cast<std::size_t>(param));
        if (!display.Exists(key))
            continue;
        // What is kept is the value Checked returns, not the stored one; an empty result leaves
        // the parameter without an entry.
        if (const auto value =
                ChartDisplayParams::Checked(ChartDisplayParams::kDrawingContext, param, static_cast<int>(display[key])))
            formation.DisplayValues()[param] = *value;
    }
}

// Null, with the reason, for an entry that does not make a drawing.
std::shared_ptr<Formation> LoadFormation(const Settings& node, std::wstring& error)
{
    const auto type = static_cast<FormationType>(static_cast<int>(node[L"Type"]));
    // The number was cast without a check, so it may match no enumerator. PointCount is 0 for
    // NoFormation and Eraser, and the empty name catches numbers outside the enum, such as 10.
    // Both tests come before a drawing is created.
    if (FormationShapes::PointCount(type) == 0 || FormationTypeNamesHelper::FormationTypeName(type).empty()) {
        error = L"nieznany rodzaj " + std::to_wstring(static_cast<int>(type));
        return nullptr;
    }
    auto formation = Formation::Create(type);
    const int count = static_cast<int>(node[L"PointCount"]);
    // The count must match exactly: a channel keeps a third point besides the two the user places,
    // so PointCount would be the wrong measure here. A negative count is also stopped before the
    // cast to size_t below.
    if (count != FormationShapes::StoredPointCount(type)) {
        error = L"niepoprawna liczba punktów";
        return nullptr;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const FormationPoint point{static_cast<double>(node[Numbered(L"Time", i)]),
                                   static_cast<double>(node[Numbered(L"Value", i)])};
        // Both keys must exist as well as hold finite numbers, so that a missing one is not taken
        // for a coordinate.
        if (!node.Exists(Numbered(L"Time", i)) || !node.Exists(Numbered(L"Value", i)) ||
            !std::isfinite(point.time) || !std::isfinite(point.value)) {
            error = L"niepoprawny punkt";
            return nullptr;
        }
        formation->Points().push_back(point);
    }
    formation->StyleId(static_cast<int>(node[L"StyleId"]));
    formation->SymbolId(static_cast<int>(node[L"SymbolId"]));
    // The id the series had when saved; the chart maps it to the series' id now.
    if (node.Exists(L"BoundSeriesId"))
        formation->BoundSeriesId(std::max(0, static_cast<int>(node[L"BoundSeriesId"])));
    const Settings& params = node[L"Params"];
    // A second, untouched drawing of the same kind supplies the parameters and their kinds, so the
    // loop does not walk the parameters of the drawing SetParameter is changing. Stored keys this
    // kind lacks are not looked at.
    const auto defaults = Formation::Create(type);
    for (const auto& [param, kind] : defaults->Parameters()) {
        const std::wstring key = Numbered(L"P", static_cast<std::size_t>(param));
        if (!params.Exists(key))
            continue;   // written before the parameter existed: its default
        // A value that does not read and one that SetParameter refuses both drop the whole
        // drawing.
        const auto value = LoadParameter(kind, params[key]);
        if (!value || !formation->SetParameter(static_cast<FormationParam::Type>(param), *value)) {
            error = L"niepoprawny parametr " + std::to_wstring(param);
            return nullptr;
        }
    }
    LoadDisplayValues(node, *formation);
    return formation;
}

}   // namespace

// Each pointer is dereferenced, so the list must hold no null.
void FormationsSerializer::Save(const std::vector<std::shared_ptr<Formation>>& formations, Settings& node)
{
    node[L"Count"] = static_cast<int>(formations.size());
    for (std::size_t i = 0; i < formations.size(); ++i)
        SaveFormation(*formations[i], node[Numbered(L"Formation", i)]);
}

std::vector<std::shared_ptr<Formation>> FormationsSerializer::Load(const Settings& node)
{
    std::vector<std::shared_ptr<Formation>> formations;
    // A count of 20000 reads 10000 entries, and a negative one reads none.
    const int count = std::clamp(static_cast<int>(node[L"Count"]), 0, kMaxFormations);
    for (int i = 0; i < count; ++i) {
        const std::wstring name = Numbered(L"Formation", static_cast<std::size_t>(i));
        // The reason logged when the entry itself is absent; LoadFormation overwrites it before
        // each of its null returns.
        std::wstring error = L"brak wpisu";
        auto formation = node.Exists(name) ? LoadFormation(node[name], error) : nullptr;
        // Skipped entries leave no hole: if Formation1 of three fails, Formation2 becomes the
        // second drawing in the result.
        if (formation)
            formations.push_back(std::move(formation));
        else
            PluginBase::LogWarning(L"Wykresy", L"FormationsSerializer::Load", __LINE__,
                                   L"Formacja " + std::to_wstring(i) + L" pominięta: " + error);
    }
    return formations;
}
