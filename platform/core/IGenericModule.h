#pragma once
#include <string>

class ModuleWndBase;
class Settings;
class V5Settings;
class Wnd;

// A module as the shell sees it: its name and window files, its part of the
// desktop state and its default style. Implemented by the consumers, the
// provider plug-ins and the program's own modules. Every operation is called
// on the UI thread. Slot numbers are those the module libraries rely on.
class IGenericModule {
public:
    virtual ~IGenericModule() = default;                                       // slot 0

    virtual std::wstring GetFileExtension() const { return {}; }               // slot 1
    // The file dialog's filter; `forOpening` false when saving.
    virtual std::wstring GetSaveFileFilter(bool /*forOpening*/) const { return {}; } // slot 2
    virtual std::wstring GetModuleName() const = 0;                            // slot 3
    // The default file name offered when a window is saved.
    virtual std::wstring GetWindowFileName(const ModuleWndBase* /*window*/) const { return {}; } // slot 4
    virtual bool CanSaveWindow() const { return false; }                       // slot 5
    virtual bool SaveWindowToFile(Wnd* /*window*/, const std::wstring& /*path*/, int /*flags*/,
                                  bool /*embedStyles*/) { return false; }       // slot 6
    virtual bool SaveWindowToV5File(Wnd* /*window*/, const std::wstring& /*path*/, int /*flags*/,
                                    bool /*embedStyles*/) { return false; }     // slot 7
    // Creates the window from the file inside `parentView` (may be null).
    virtual bool OpenWindowFromFile(Wnd* /*parentView*/, const std::wstring& /*path*/,
                                    int /*flag*/) { return false; }             // slot 8
    virtual void SaveV5PanelState(V5Settings& /*node*/) {}                     // slot 9
    virtual void SerialisePanelState(Settings& /*node*/) {}                    // slot 10
    virtual void UnserialisePanelState(const Settings& /*node*/) {}            // slot 11
    // Second reading pass, after the desktop's panels and windows exist.
    virtual void PostUnserialisePanelState(const Settings& /*node*/, int /*value*/) {} // slot 12
    virtual bool SerialiseInLastSession() const { return true; }               // slot 13
    virtual void OnEmptyDesktop(Wnd* /*parentView*/) {}                        // slot 14
    // -2: a window has a style of its own; 0: the module has no styles.
    virtual int GetFirstNamedWindowStyleId() const { return 0; }               // slot 15
    virtual void SetModuleStyle(int /*styleId*/) {}                            // slot 16

    // The module's identity in version-5 files.
    const std::wstring& GetV5ModuleName() const { return m_v5ModuleName; }
    void SetV5ModuleName(std::wstring name) { m_v5ModuleName = std::move(name); }
    const std::wstring& GetV5FileExtension() const { return m_v5FileExtension; }
    void SetV5FileExtension(std::wstring extension) { m_v5FileExtension = std::move(extension); }
    const std::wstring& GetV5SaveFileFilter() const { return m_v5SaveFileFilter; }
    void SetV5SaveFileFilter(std::wstring filter) { m_v5SaveFileFilter = std::move(filter); }

private:
    std::wstring m_v5ModuleName;
    std::wstring m_v5FileExtension;
    std::wstring m_v5SaveFileFilter;
};
