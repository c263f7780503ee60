#pragma once
#include "platform/core/Settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads what still reads of a settings file that does not read whole, so
// that damage costs only what it touches: a byte that is not UTF-8 (or a
// NUL) becomes U+FFFD and spoils only the name or value it stands in; a file
// in the form the program writes that is cut short, or spoilt past some
// point, keeps every node that closed before that point and leaves out the
// one record (unnamed node) that the damage went through
// (SettingsXmlBuilder::KeepClosed). A file of another root, or one with
// nothing before the damage, reads nothing.
class SettingsSalvage {
public:
    struct Report {
        // Names and values that hold a replaced byte, and values that did
        // not read, as "name: „text”".
        std::vector<std::wstring> spoilt;
        // The file stopped short; `cutPath` names the nodes open there.
        bool cut = false;
        std::wstring cutPath;
        // What was read of the record the damage went through, left out.
        std::optional<Settings> cutRecord;

        // What was lost, in words for the user; empty when nothing was.
        std::wstring Describe() const;
    };

    // False, with `node` unchanged, when nothing could be read.
    static bool Read(Settings& node, std::string_view bytes, const std::wstring& rootName, Report& report);

    // For the readers of what was salvaged: a text that holds a replaced
    // byte, and a node with a child whose name the damage took (one without
    // a name, or with a replaced byte in it). Only for nodes whose children
    // are all named: the value such a child held is not where its reader
    // looks.
    static bool IsSpoilt(const std::wstring& text);
    static bool HoldsSpoiltName(const Settings& node);

private:
    // Each byte that is not UTF-8 and each NUL becomes U+FFFD.
    static std::string ReplaceBadBytes(std::string_view bytes);
    static void NoteSpoilt(const Settings& node, Report& report);
};
