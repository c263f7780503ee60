#pragma once
#include <functional>
#include <string>
#include <vector>

class Wnd;

// Open/save dialog flags.
constexpr unsigned OFN_READONLY = 0x00000001;
constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_NOCHANGEDIR = 0x00000008;
constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;

// The file open and save dialog: a filter string in the form
// "Text (*.v4s)|*.v4s|All (*.*)|*.*||", a default extension, an initial
// folder and file name. The window backend shows it (installing its
// shower); tests install their own, which answers without showing. Without
// a shower the dialog answers IDCANCEL.
//
// A chosen name without an extension gets the one of the chosen filter
// (when it names one) or the default extension. With OFN_OVERWRITEPROMPT a
// save over an existing file asks first; "Nie" shows the dialog again. A
// save into a folder that does not exist is refused with a message and the
// dialog shows again.
class FileDialog {
public:
    struct Filter {
        std::wstring description;
        std::vector<std::wstring> patterns; // "*.v4s"
    };
    // What the shower shows.
    struct Request {
        bool open = true;
        std::wstring title;
        std::wstring folder;
        std::wstring fileName;
        std::vector<Filter> filters;
        int filterIndex = 0; // 0-based
        bool fileMustExist = false;
        std::wstring defaultExt;
        Wnd* parent = nullptr;
    };
    struct Answer {
        bool accepted = false;
        std::wstring path;   // absolute
        int filterIndex = 0; // 0-based
    };
    using Shower = std::function<Answer(const Request& request)>;

    FileDialog(bool open, std::wstring defaultExt = {}, std::wstring fileName = {},
               unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, std::wstring filter = {},
               Wnd* parent = nullptr);

    void SetTitle(std::wstring title) { m_title = std::move(title); }
    void SetInitialFolder(std::wstring folder) { m_folder = std::move(folder); }
    // 1-based, as the filter string counts.
    void SetFilterIndex(int index) { m_filterIndex = index; }

    // IDOK or IDCANCEL.
    int DoModal();

    const std::wstring& GetPathName() const { return m_path; }
    std::wstring GetFileName() const;
    // Without the dot; empty when none.
    std::wstring GetFileExt() const;
    std::wstring GetFileTitle() const;
    int GetFilterIndex() const { return m_filterIndex; }

    // "A|a;b|B|c||" as filters; a missing pattern field gives none.
    static std::vector<Filter> ParseFilter(const std::wstring& filter);
    // The name with the extension it gets (see above).
    static std::wstring WithExtension(const std::wstring& path, const Filter* filter, const std::wstring& defaultExt);
    // A save dialog's typed name that names a folder: when a file of that
    // name with the extension lies beside it, the folder is that file's own
    // (a desktop keeps its panels so) and the name means the file, which is
    // answered; else empty, and the dialog opens the folder.
    static std::wstring FileOfItsFolder(const std::wstring& folder, const Filter* filter,
                                        const std::wstring& defaultExt);

    // An empty shower cancels every dialog.
    static void SetShower(Shower shower);

private:
    bool FolderExistsOrSaid() const;
    bool ConfirmOverwrite() const;

    bool m_open;
    std::wstring m_defaultExt;
    std::wstring m_fileName;
    unsigned m_flags;
    std::vector<Filter> m_filters;
    Wnd* m_parent;
    std::wstring m_title;
    std::wstring m_folder;
    int m_filterIndex = 1;
    std::wstring m_path;
};
