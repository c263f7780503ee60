#pragma once
#include "platform/core/SettingsIterator.h"
#include "platform/core/SettingsNodeList.h"
#include "platform/core/SettingsOptionList.h"
#include "platform/util/COleDateTime.h"
#include "platform/util/Geometry.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Markup;
class SettingsArena;
class SettingsNameIndex;
namespace pugi {
class xml_node;
}

// Display types of a settings parameter, as the options dialog shows it.
enum EVariableTypes {
    evtGroup = 0,
    evtColor = 1,
    evtSize = 3,
    evtInt = 4,
    evtIntLimited = 5,
    evtDouble = 6,
    evtBool = 7,
    evtText = 8,
    evtReadOnlyText = 9,
    evtReadOnlyValue = 10,
    evtFilePath = 11,
    evtDateTime = 14,
    evtDate = 15,
    evtFont = 16,
    evtPen = 17,
    evtOptionList = 19,
    evtStyle = 20,
    evtPassword = 21,
};

// A node of the named tree of typed values in which every state file is kept.
// A node has a name (empty for an unnamed child), at most one value, a
// version, a display name and type, an option list, additional infos and
// ordered children. Named children are found by name; every child, named or
// not, keeps the order in which it was added. A node belongs to one parent.
class Settings {
public:
    struct FilePathAdditionalInfo {
        std::wstring extension;
        std::wstring filter;
        bool operator==(const FilePathAdditionalInfo&) const = default;
    };
    struct NumericAdditionalInfo {
        double minimum = 0;
        double maximum = 0;
        bool spinButtons = false;
        bool operator==(const NumericAdditionalInfo&) const = default;
    };
    struct YesNoAdditionalInfo {
        std::wstring yesCaption;
        std::wstring noCaption;
        bool asCheckBox = false;
        bool operator==(const YesNoAdditionalInfo&) const = default;
    };
    struct DateTimeAdditionalInfo {
        std::wstring format;
        bool operator==(const DateTimeAdditionalInfo&) const = default;
    };
    struct AdditionalInfos {
        std::optional<FilePathAdditionalInfo> filePath;
        std::optional<NumericAdditionalInfo> numeric;
        std::optional<YesNoAdditionalInfo> yesNo;
        std::optional<DateTimeAdditionalInfo> dateTime;
        bool operator==(const AdditionalInfos&) const = default;
    };

    using Value = std::variant<std::monostate, std::wstring, bool, int, unsigned int, unsigned long, float,
                               double, CRect, CSize, COleDateTime>;

    // The node answered for a missing child of a node being read.
    static const Settings InvalidVariable;

    Settings();
    Settings(const Settings& other);              // deep copy (a copy of the invalid node is invalid)
    Settings& operator=(const Settings& other);   // copies every field and the subtree, keeps this node's name
    ~Settings();

    // Children.
    Settings& operator[](const std::wstring& name);              // made when missing
    const Settings& operator[](const std::wstring& name) const;  // InvalidVariable when missing
    Settings& AddUnnamed();
    bool Exists(const std::wstring& name) const;
    bool IsValid() const;
    void Clear();   // drops value, children, description and infos; keeps the name
    const std::wstring& GetName() const { return m_name ? *m_name : NoName(); }
    std::size_t ChildCount() const;
    // Puts `node` under `name`, in place of a child of that name or last; a
    // node that is a child elsewhere, here or in another tree, moves from
    // there. Refused (false, logged) for a null node or one that holds this
    // node.
    bool AttachNamedNode(const std::wstring& name, std::shared_ptr<Settings> node);
    // The child of that name taken out of this node, or null.
    std::shared_ptr<Settings> DetachNamedNode(const std::wstring& name);

    // Walks children in order. Kind 0 visits every child, any other kind the
    // named ones; IteratorUnnamed the unnamed ones.
    SettingsIterator Iterator(int kind = 0);
    SettingsIterator IteratorUnnamed();

    // Values. Reading converts between the numeric types; the invalid node
    // and a node without value read as empty text, false or 0.
    Settings& operator=(const std::wstring& v);
    Settings& operator=(const wchar_t* v);
    Settings& operator=(bool v);
    Settings& operator=(int v);
    Settings& operator=(unsigned int v);
    Settings& operator=(unsigned long v);
    Settings& operator=(float v);
    Settings& operator=(double v);
    Settings& operator=(const CRect& v);
    Settings& operator=(const CSize& v);
    Settings& operator=(const COleDateTime& v);

    explicit operator std::wstring() const;
    explicit operator bool() const;
    explicit operator int() const;
    explicit operator unsigned int() const;
    explicit operator unsigned long() const;
    explicit operator float() const;
    explicit operator double() const;
    explicit operator CRect() const;
    explicit operator CSize() const;
    explicit operator COleDateTime() const;

    const Value& GetValue() const;
    bool HasValue() const;

    // Description shown by the options dialog.
    EVariableTypes GetType() const;
    void SetType(EVariableTypes type);
    const std::wstring& GetDisplayName() const;
    void SetDisplayName(const std::wstring& name);
    unsigned Version() const;
    void Version(unsigned version);
    SettingsOptionList& OptionList();
    const SettingsOptionList& OptionList() const;
    AdditionalInfos& AdditionalInfo();
    const AdditionalInfos& AdditionalInfo() const;

    // Files: UTF-8 XML whose root element carries `rootName`; a load answers
    // false unless the file was read whole and its root has that name. A
    // failed load leaves this node unchanged and is logged. Saves are atomic:
    // a failed save leaves the old file as it was.
    bool LoadFromFile(const std::wstring& path, const std::wstring& rootName);
    bool SaveToFile(const std::wstring& path, const std::wstring& rootName) const;
    // The same on the file's bytes, without logging: `error` tells why a
    // load failed; a save fails only for a tree deeper than kMaxDepth.
    bool LoadFromUtf8(std::string_view bytes, const std::wstring& rootName, std::wstring& error);
    bool SaveToUtf8(const std::wstring& rootName, std::string& bytes) const;
    // Reads or writes this node as the element at which `xml` is positioned:
    // the node's fields become its attributes and the children its child
    // elements; the position is unchanged afterwards. A failed parse leaves
    // this node unchanged. Trees deeper than kMaxDepth are not written or read.
    static constexpr std::size_t kMaxDepth = 200;
    bool ParseXml(Markup& xml);
    void FillXml(Markup& xml) const;

    // Stored form of password parameters: authenticated encryption with a
    // per-user key. A value that cannot be decrypted reads as empty (logged).
    static std::wstring CryptValue(const std::wstring& clearText);
    static std::wstring DecryptValue(const std::wstring& storedText);

    // Every field of every node; values compare as the file writes them (NaN
    // equals NaN, 0 differs from -0).
    bool operator==(const Settings& other) const;

private:
    friend class SettingsHold;
    friend class SettingsIterator;
    friend class SettingsNodeList;
    friend class SettingsOptionList;
    friend class SettingsXmlBuilder;
    struct InvalidTag {};
    explicit Settings(InvalidTag);

    // Who owns the node: the program (a root or a node of its own, handed
    // to AttachNamedNode in a shared_ptr), the tree (made on the heap as a
    // child or option) or a load's arena.
    enum class Origin : std::uint8_t { Program, Heap, Arena };
    // What few nodes need: a name of their own (one the program gave, not
    // a loading arena's copy) and, for a program's node that trees hold,
    // the shared_ptr that keeps it alive for them. A node the tree makes
    // carries it (HeapNode); any other gets it when first needed.
    struct Own {
        std::wstring name;
        std::shared_ptr<Settings> keeper;
    };
    struct HeapNode;
    explicit Settings(Own& own);
    Settings(const Settings& other, Own* own, Origin origin);
    Settings(SettingsArena& arena, const std::wstring* name);

    struct Description;
    // What the node holds: replaced as a whole by a load, dropped by Clear.
    struct Node {
        // A loaded text value stays in the file's UTF-8 (`text`, in the
        // loading arena) until first read; `value` holds an empty text
        // until then. Decoded once, also by readers on several threads.
        mutable Value value;
        unsigned version = 0;
        std::uint32_t textSize = 0;
        mutable std::atomic<const char*> text{nullptr};
        std::unique_ptr<Description> description;
        SettingsNodeList children;
        // The named children by name, made when a node of many children is
        // first searched; then kept up to date. Published once, so that
        // readers of one tree on several threads may make it together.
        mutable std::atomic<SettingsNameIndex*> index{nullptr};

        Node();
        Node(const Node& other);
        Node(Node&& other) noexcept;
        Node& operator=(Node&& other) noexcept;
        ~Node();

        const Value& Read() const
        {
            if (text.load(std::memory_order_acquire))
                DecodeText();
            return value;
        }
        Value& Edit()
        {
            text.store(nullptr, std::memory_order_relaxed);
            return value;
        }
        void KeepText(std::string_view utf8);
        void DecodeText() const;
    };
    Node m_node;
    // Who the node is, kept when its content is replaced: the loading
    // arena's copy of the name or `m_own`'s; null for an unnamed node.
    const std::wstring* m_name = nullptr;
    SettingsArena* m_arena = nullptr;
    Own* m_own = nullptr;
    // The node whose children hold this one, so that attaching it elsewhere
    // takes it out there first; null for a root, an option or a taken node.
    Settings* m_parent = nullptr;
    // Parents, option lists, iterators and shared_ptrs holding a node the
    // tree made; for a program's node, the trees holding it, while its
    // keeper keeps it alive for them.
    std::atomic<std::uint32_t> m_refs{0};
    Origin m_origin = Origin::Program;
    bool m_valid = true;

    // Ownership: Retain adds a holder, Release drops one and ends the node
    // with the last; ReleaseAll drops one from each, giving arena memory
    // back once a run of nodes from one arena.
    static Settings* NewChild();
    static Settings* CopyChild(const Settings& other);
    static void Retain(Settings& node, const std::shared_ptr<Settings>* shared = nullptr);
    static void Release(Settings* node);
    static void ReleaseAll(const SettingsNodeList::Items& nodes);
    static bool DropLast(Settings& node);
    // True when the destructor would free nothing: a loaded node without
    // children, description or a name or text of its own.
    bool OwnsNothing() const;
    // A holder of its own for the caller, in the shared_ptr the API hands
    // out; Share takes over one the caller has.
    static std::shared_ptr<Settings> Share(Settings* node);

    Settings* FindChild(std::wstring_view name) const;
    SettingsNameIndex* Index() const;
    const Description& ReadDescription() const;
    Description& EditDescription();

    bool IsNamed() const;
    static const std::wstring& NoName();
    void SetName(const std::wstring& name);
    Own& EditOwn();
    Settings* ChildAt(std::size_t index) const;
    bool Holds(const Settings* node) const;
    void AppendChild(Settings* child);
    void AdoptChildren();
    void LeaveParent();
    Settings* TakeChild(std::size_t index);
    void TakeContent(Settings& from);
    bool WriteXml(Markup& xml, std::size_t depth) const;
    void WriteInfosXml(Markup& xml) const;
    // Read the root element into this empty node, the first straight from a
    // file's bytes in the form the writer makes, the second from a document
    // tree; with `rootName` the element must carry that root name and the
    // format. One builder applies the format's rules for both.
    bool ReadWrittenForm(std::string_view bytes, const std::wstring& rootName);
    bool ReadRootXml(const pugi::xml_node& element, std::wstring& error, const std::wstring* rootName = nullptr);
};
