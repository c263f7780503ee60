/*
 * Recovers what it can from a damaged settings file. Read replaces bad bytes, tries an ordinary
 * load, and if that fails scans the markup again to keep what was closed before the break. The
 * work is done on a local node, and the Report collects the values left out, the texts holding
 * replacement characters and the place of the cut, which Describe puts into words for the user.
 */
#include "platform/core/SettingsSalvage.h"

#include "platform/core/SettingsIterator.h"
#include "platform/core/SettingsXmlBuilder.h"
#include "platform/core/SettingsXmlScanner.h"
#include "platform/util/TextHelper.h"

#include <variant>

namespace {

constexpr wchar_t kReplacement = L'\xFFFD';
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
constexpr std::string_view kRootElement = "Settings";

} // namespace

bool SettingsSalvage::IsSpoilt(const std::wstring& text)
{
    // A replacement character that was ordinary text in the file counts as well; the text alone
    // cannot tell the two apart.
    return text.find(kReplacement) != std::wstring::npos;
}

bool SettingsSalvage::HoldsSpoiltName(const Settings& node)
{
    // Looks at direct children only, not deeper. The cast serves to get the iterator; the walk
    // changes nothing.
    SettingsIterator children = const_cast<Settings&>(node).Iterator();
    while (children.Iterate())
        if (children.Current().GetName().empty() || IsSpoilt(children.Current().GetName()))
            return true;
    return false;
}

std::wstring SettingsSalvage::Report::Describe() const
{
    std::wstring text;
    if (!spoilt.empty()) {
        text = L"nieczytelne znaki zastąpiono znakiem „\xFFFD”, a wartości i węzły, których nie dało się odczytać "
               L"ani umieścić, pominięto lub zastąpiono domyślnymi w: ";
        for (std::size_t i = 0; i < spoilt.size(); ++i)
            text += (i == 0 ? L"" : L"; ") + spoilt[i];
    }
    // Joined with "; " when spoilt entries came before it. With neither entries nor a cut the
    // whole text is empty.
    if (cut)
        text += std::wstring(text.empty() ? L"" : L"; ") + L"plik urywa się" +
                (cutPath.empty() ? L"" : L" w „" + cutPath + L"”") + L" i to, co zapisano dalej, nie zostało wczytane";
    return text;
}

bool SettingsSalvage::Read(Settings& node, std::string_view bytes, const std::wstring& rootName, Report& report)
{
    report = Report();
    const std::string repaired = ReplaceBadBytes(bytes);
    Settings loaded;
    std::wstring error;
    if (!loaded.LoadFromUtf8(repaired, rootName, error)) {
        // Cut or spoilt markup: what closed before the damage.
        std::wstring ignored;
        SettingsXmlBuilder builder(loaded, ignored, &rootName);
        // A scan that succeeds found no break in the markup, so the load failed for another reason
        // and there is nothing to salvage. KeepClosed comes second because it works on what the
        // scan gave the builder.
        if (SettingsXmlScanner(repaired, builder).Scan(kRootElement, Settings::kMaxDepth + 2) ||
            !builder.KeepClosed(report.cutPath, report.cutRecord))
            return false;
        // Has to come before LastReplaced is read below, so that the report speaks of this scan
        // and not of the failed load.
        builder.KeepReplaced();
        report.cut = true;
    }
    report.spoilt = SettingsXmlBuilder::LastReplaced();
    // When no byte was changed, replacement characters in the tree were already in the file as
    // text and are not reported.
    if (repaired != bytes)
        NoteSpoilt(loaded, report);
    // The caller's node is assigned only here, so a failed Read leaves it as it was.
    node = loaded;
    return true;
}

std::string SettingsSalvage::ReplaceBadBytes(std::string_view bytes)
{
    // NUL needs its own test, because it is valid UTF-8.
    if (TextHelper::IsValidUtf8(bytes) && bytes.find('\0') == std::string_view::npos)
        return std::string(bytes);
    std::string repaired = TextHelper::ToUtf8(TextHelper::FromUtf8(bytes));
    // Each NUL byte grows to three bytes, so a, NUL, b goes from 3 bytes to 5. The search resumes
    // at the replacement, which holds no NUL, and so moves on.
    for (std::size_t at = repaired.find('\0'); at != std::string::npos; at = repaired.find('\0', at))
        repaired.replace(at, 1, kReplacementUtf8);
    return repaired;
}

void SettingsSalvage::NoteSpoilt(const Settings& node, Report& report)
{
    SettingsIterator children = const_cast<Settings&>(node).Iterator();
    while (children.Iterate()) {
        const Settings& child = children.Current();
        // Null for a value that is not text; such a child is listed only for a spoilt name, with
        // nothing between the quotes.
        const std::wstring* text = std::get_if<std::wstring>(&child.GetValue());
        if (IsSpoilt(child.GetName()) || (text && IsSpoilt(*text)))
            report.spoilt.push_back((child.GetName().empty() ? std::wstring(L"(węzeł bez nazwy)") : child.GetName()) +
                                    L": „" + (text ? *text : std::wstring()) + L"”");
        // Goes down whether or not the child itself was listed, so a parent comes before its own
        // children in the report.
        NoteSpoilt(child, report);
    }
}
