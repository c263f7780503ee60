#pragma once
#include "platform/core/Settings.h"
#include "platform/core/SettingsArena.h"
#include "platform/core/SettingsXmlScanner.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Builds a settings tree from the elements of a file, in document order,
// with the format's rules: the same for both readers (the scanner of the
// written form and the general XML reader), so that they agree. The nodes
// and their names come from one arena; a node gets its children at once,
// when it closes. The first error in document order is the one told. A
// field whose value does not read (a bad number, an unknown type) fails
// nothing: it keeps its default (a node without a value) and is noted, so
// that one bad value never costs the rest of a file.
class SettingsXmlBuilder final : public SettingsXmlScanner::Handler {
public:
    // With `rootName`, the root element must carry the file's root name and
    // format. `root` must be empty, and is to be dropped after a failed build.
    SettingsXmlBuilder(Settings& root, std::wstring& error, const std::wstring* rootName = nullptr);
    ~SettingsXmlBuilder() override;
    SettingsXmlBuilder(const SettingsXmlBuilder&) = delete;
    SettingsXmlBuilder& operator=(const SettingsXmlBuilder&) = delete;

    // The fields that kept their defaults, as "name: field „text”" (the
    // first few, then "…").
    const std::vector<std::wstring>& GetReplaced() const { return m_replaced; }
    // Of the last successful build on this thread (Settings::LoadFromUtf8,
    // LoadFromFile and ParseXml), read by SettingsFile: the loads answer
    // only whether they read. KeepReplaced records this build's (and says
    // true); ForgetReplaced starts a load.
    bool KeepReplaced() const;
    static void ForgetReplaced();
    static const std::vector<std::wstring>& LastReplaced();

    // After a scan that stopped short (a file cut or spoilt past some
    // point): the open nodes keep the children that closed before that
    // point, and the first unnamed node still open, a record that ended
    // there, is left out whole. `openPath` gets the names of the named
    // nodes above it ("ModulesStates/AlertModule/AllAlerts"), `dropped` a
    // copy of what was read of it (left empty when none was open). False
    // when not even the root was read.
    bool KeepClosed(std::wstring& openPath, std::optional<Settings>& dropped);

    SettingsXmlScanner::Step Open(std::string_view tag, std::span<const SettingsXmlScanner::Attribute> attributes,
                                  bool empty) override;
    bool Close() override;

private:
    using Attributes = std::span<const SettingsXmlScanner::Attribute>;
    enum class Kind { Node, Options };
    struct Frame {
        Kind kind;
        Settings* node;   // the options' owner for Options
        std::size_t depth;
        std::size_t firstChild;   // where its closed children start in m_closed
        SettingsArena::Name* name = nullptr;
        bool made = false;   // a node of the builder's, not yet given to its parent
        SettingsArena::Name* lastChild = nullptr;   // the name of its last named child so far
    };
    // A closed node waiting for its parent to close.
    struct Closed {
        Settings* node;
        SettingsArena::Name* name;
    };

    Settings& m_root;
    std::wstring& m_error;
    const std::wstring* m_rootName;
    SettingsArena::Hold m_arena;
    std::vector<Frame> m_frames;
    std::vector<Closed> m_closed;
    std::size_t m_marks = 0;
    std::vector<std::wstring> m_replaced;

    struct NodeAttribs;
    void ReadFields(Settings& node, Settings::Node& content, const NodeAttribs& attribs, SettingsArena* arena);
    void NoteReplaced(const Settings& node, const wchar_t* field, std::string_view text);
    void NoteReplaced(const std::wstring& place, const wchar_t* field, std::string_view text);
    void NoteUnknownAttribute(const Settings& node, const SettingsXmlScanner::Attribute& attribute);
    bool OpenRoot(Attributes attributes);
    // A node of the element; null, with the error told, when it is refused.
    Settings* MakeNode(Attributes attributes, std::size_t depth, SettingsArena::Name*& name);
    bool OpenNode(Attributes attributes, std::size_t depth);
    // An empty element's node, closed at once.
    bool AddLeaf(Attributes attributes, std::size_t depth);
    bool OpenOptions(Settings& owner, Attributes attributes);
    bool ReadInfo(Settings& node, std::string_view tag, Attributes attributes);
    bool GiveChildren(const Frame& frame);
    // True when two of closed[from, to) share a name.
    bool Repeats(std::size_t from, std::size_t to);
    // Tells `text`, or the repeated name that came before it in the file.
    bool Fail(const std::wstring& text);
};
