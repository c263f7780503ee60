/*
 * Builds a tree of MenuItem from the text of a menu resource. ResourceLines supplies the records,
 * ReadEntry turns a record into an entry, and Parse keeps a stack of open popups to place it. A
 * popup joins its parent only when its "end" arrives, complete with its entries. Problems are
 * collected through to the end of the text, and the caller's menu is replaced only if there were
 * none.
 */
#include "platform/res/MenuResource.h"

#include "platform/res/ResourceLines.h"
#include "platform/util/TextHelper.h"

namespace {

// Reads the caption and the optional flags "grayed" and "checked" from
// fields[first] on; false when the fields do not fit.
bool ReadCaption(const std::vector<std::string>& fields, std::size_t first, MenuItem& item)
{
    for (std::size_t flag = first + 1; flag < fields.size(); ++flag) {
        // A word other than "grayed" selects checked for the moment; the next test refuses unknown
        // words before anything is set. It also refuses a flag given twice, as its target is
        // already true.
        bool& target = fields[flag] == "grayed" ? item.grayed : item.checked;
        if ((fields[flag] != "grayed" && fields[flag] != "checked") || target) {
            return false;
        }
        target = true;
    }
    // A missing caption is accepted and stays empty. That applies to a bare "popup"; an "item"
    // must have three fields before it gets here.
    return fields.size() <= first || TextHelper::TryFromUtf8(fields[first], item.caption);
}

// Turns one record into an entry; false when the record is no entry or
// does not fit its keyword.
bool ReadEntry(const ResourceRecord& record, MenuItem& item)
{
    const std::vector<std::string>& fields = record.fields;
    const std::string& keyword = fields.front();
    if (keyword == "separator") {
        item.kind = MenuItem::Kind::Separator;
        return fields.size() == 1;
    }
    if (keyword == "popup") {
        item.kind = MenuItem::Kind::Popup;
        return ReadCaption(fields, 1, item);
    }
    if (keyword == "item") {
        item.kind = MenuItem::Kind::Command;
        return fields.size() >= 3 && ResourceLines::ParseId(fields[1], item.id) && ReadCaption(fields, 2, item);
    }
    return false;
}

} // namespace

bool MenuResource::Parse(std::string_view text, std::wstring_view fileName, std::vector<MenuItem>& menu,
                         std::vector<std::wstring>& problems)
{
    const std::size_t problemsBefore = problems.size();
    std::vector<MenuItem> top;
    std::vector<MenuItem> open; // popups not closed yet, innermost last
    // Looks at the stack when called: the entry goes into the innermost open popup, or to the top
    // level if none is open.
    const auto add = [&](MenuItem item) { (open.empty() ? top : open.back().items).push_back(std::move(item)); };

    for (const ResourceRecord& record : ResourceLines::Split(text, fileName, problems)) {
        if (record.fields.front() == "end") {
            if (record.fields.size() != 1 || open.empty()) {
                problems.push_back(ResourceLines::Problem(fileName, record.line, L"\"end\" bez otwartego \"popup\""));
                continue;
            }
            MenuItem closed = std::move(open.back());
            // Must come before add, which would otherwise put the popup into the emptied slot it
            // was moved from. With A and B open, "end" removes B and then adds it to the items of
            // A.
            open.pop_back();
            add(std::move(closed));
            continue;
        }
        MenuItem item;
        // A faulty "popup" line opens nothing, so its "end" closes the popup around it or is
        // reported as well.
        if (!ReadEntry(record, item)) {
            problems.push_back(ResourceLines::Problem(fileName, record.line, L"niepoprawny wpis menu"));
        } else if (item.kind == MenuItem::Kind::Popup) {
            open.push_back(std::move(item));
        } else {
            add(std::move(item));
        }
    }
    // An unclosed popup never reached top, so this is tested first; otherwise its menu could be
    // reported as empty.
    if (!open.empty()) {
        problems.push_back(ResourceLines::Problem(fileName, 0, L"\"popup\" bez \"end\""));
    } else if (top.empty()) {
        problems.push_back(ResourceLines::Problem(fileName, 0, L"puste menu"));
    }
    if (problems.size() != problemsBefore) {
        return false;
    }
    menu = std::move(top);
    return true;
}
