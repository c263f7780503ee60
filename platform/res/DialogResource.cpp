/*
 * Turns the text of a dialog resource into a DialogTemplate. ResourceLines splits the text into
 * records; "control" records go through ReadControl and are appended in file order, the others go
 * through ReadDialogLine, which fills the dialog's own fields. Parsing carries on after a bad
 * record, so one call gathers the problems of the whole text. The caller's template is replaced
 * only if no problem was added.
 */
#include "platform/res/DialogResource.h"

#include "platform/res/ResourceLines.h"
#include "platform/util/TextHelper.h"

#include <charconv>
#include <set>

namespace {

constexpr std::uint32_t kStaticId = 0xFFFFFFFFu;

// Accepts a field only if the number fills it: "12a" stops early, an empty field and an overflow
// fail too. The value may have been written even when the result is false, as with 12 for "12a".
bool ParseInt(std::string_view field, int& value)
{
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return !field.empty() && error == std::errc() && stop == end;
}

std::vector<std::string> SplitNames(std::string_view field)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < field.size()) {
        // Without a further space find gives npos, which min turns into the end of the field.
        const std::size_t end = std::min(field.find(' ', start), field.size());
        // Skips the empty pieces between repeated spaces: "A  B" gives "A" and "B".
        if (end > start)
            names.emplace_back(field.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool ReadControl(const std::vector<std::string>& fields, DialogControlTemplate& control)
{
    // The keyword, class, id and four numbers make 7 fields; text and styles are optional. Styles
    // are the ninth field, so they need a text field before them, even an empty one.
    if (fields.size() < 7 || fields.size() > 9)
        return false;
    control.className = fields[1];
    // "-1" is caught before ParseId; the comma expression stores the id and yields true.
    const bool idOk = fields[2] == "-1" ? (control.id = kStaticId, true) : ResourceLines::ParseId(fields[2], control.id);
    if (!idOk || !ParseInt(fields[3], control.x) || !ParseInt(fields[4], control.y) || !ParseInt(fields[5], control.cx) ||
        !ParseInt(fields[6], control.cy))
        return false;
    if (fields.size() > 7 && !TextHelper::TryFromUtf8(fields[7], control.text))
        return false;
    if (fields.size() > 8)
        control.styles = SplitNames(fields[8]);
    return !control.className.empty();
}

// One line of the dialog's own keywords; false when it does not fit.
bool ReadDialogLine(const std::vector<std::string>& fields, DialogTemplate& dialog)
{
    const std::string& keyword = fields.front();
    if (keyword == "caption")
        return fields.size() == 2 && TextHelper::TryFromUtf8(fields[1], dialog.caption);
    if (keyword == "size")
        return fields.size() == 3 && ParseInt(fields[1], dialog.cx) && ParseInt(fields[2], dialog.cy);
    if (keyword == "font")
        return fields.size() == 3 && ParseInt(fields[1], dialog.fontPoints) && dialog.fontPoints > 0 &&
               TextHelper::TryFromUtf8(fields[2], dialog.fontFace);
    if (keyword == "style") {
        dialog.styles = fields.size() == 2 ? SplitNames(fields[1]) : std::vector<std::string>{};
        return fields.size() == 2;
    }
    return false;
}

} // namespace

bool DialogResource::Parse(std::string_view text, std::wstring_view fileName, DialogTemplate& dialog,
                           std::vector<std::wstring>& problems)
{
    // The caller's list may already hold entries, so success is judged by growth, not by
    // emptiness.
    const std::size_t problemsBefore = problems.size();
    DialogTemplate parsed;
    // Keywords met so far, without "control", which may repeat. A repeated keyword is refused
    // before ReadDialogLine could overwrite the first value.
    std::set<std::string> seen;
    for (const ResourceRecord& record : ResourceLines::Split(text, fileName, problems)) {
        const std::string& keyword = record.fields.front();
        if (keyword == "control") {
            DialogControlTemplate control;
            if (ReadControl(record.fields, control))
                parsed.controls.push_back(std::move(control));
            else
                problems.push_back(ResourceLines::Problem(fileName, record.line, L"niepoprawna kontrolka"));
        } else if (!seen.insert(keyword).second || !ReadDialogLine(record.fields, parsed)) {
            problems.push_back(ResourceLines::Problem(fileName, record.line, L"niepoprawny wpis okna dialogowego"));
        }
    }
    if (parsed.cx <= 0 || parsed.cy <= 0)
        problems.push_back(ResourceLines::Problem(fileName, 0, L"brak rozmiaru okna dialogowego"));
    if (problems.size() != problemsBefore)
        return false;
    dialog = std::move(parsed);
    return true;
}
