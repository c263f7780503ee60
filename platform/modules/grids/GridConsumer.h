#pragma once
#include "platform/core/ConsumerBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/modules/grids/GridLook.h"
#include "platform/modules/grids/GridStyleLayout.h"

class DataForConnectedWindow;
class GridWnd;
class StyleBase;
class ModuleWndBase;

// What the grid modules' consumers share: the list of their windows, the
// active one, and saving and opening windows through window files. A
// subclass makes its windows. UI thread only.
class GridConsumer : public ConsumerBase {
public:
    // The version-5 name and file extension come with the module's own.
    GridConsumer(std::wstring moduleName, std::wstring extension, std::wstring fileKind, std::wstring v5ModuleName,
                 std::wstring v5Extension);
    ~GridConsumer() override;

    std::wstring GetModuleName() const override { return m_moduleName; }
    std::wstring GetFileExtension() const override { return m_extension; }
    std::wstring GetSaveFileFilter(bool forOpening) const override;
    std::wstring GetWindowFileName(const ModuleWndBase* window) const override;
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    void StopWork() override;
    void Release() override;
    // The committed style id of the first window on a named style and
    // without changed display parameters; else -2 when a window has such
    // changes (a style of its own), else 0.
    int GetFirstNamedWindowStyleId() const override;
    // The style of the id (of the module's kind) becomes the default one,
    // else a new default style; windows on the default repaint.
    void SetModuleStyle(int styleId) override;

    // Names `window` (`name`, else a unique one after its stem), creates it
    // in the view, lists it and activates it; null (logged) when it could
    // not be made.
    GridWnd* OpenWindow(Wnd& parentView, std::unique_ptr<GridWnd> window, const std::wstring& name = {});
    // The window of the module activated last that is still open, or null.
    GridWnd* GetActiveWindow() const { return m_active; }
    const std::vector<GridWnd*>& GetWindows() const { return m_windows; }

    // The active window's columns, display parameters and style; without
    // one nothing changes and a parameter reads as the look's.
    bool AreActiveColumnsLocked() const;
    void LockActiveColumns(bool lock);
    void ChangeActiveParam(int part, int param, int value);
    int GetActiveParam(int part, int param) const;
    // Commits the pending parameters and redraws.
    void ApplyActiveParams();
    void CancelActiveParams();
    void RestoreActiveParams();
    void RedrawActive();
    int GetActiveStyleId() const;
    // The active window's style (named or the default) with its changed
    // display parameters written in; null without a window.
    std::shared_ptr<StyleBase> GetActiveStyle() const;
    // True when the window's style changed.
    bool PreviewActiveStyle(int styleId);
    void CancelActivePreviewStyle();
    void ApplyActivePreviewStyle();

    // The window kind's built-in look.
    virtual GridLook DefaultLook() const = 0;
    // The look of the module's default style (the saved default), else the
    // built-in one: what a new window draws with.
    GridLook DefaultStyleLook() const;
    // Where the kind's style keeps its values (its display parameters).
    virtual const GridStyleLayout& StyleLayout() const = 0;
    // The module's default display style (the one kept as "Domyślny", else
    // a new one); its type is the type of the styles the windows can take.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const;

    // Appends the windows a quote table can drive (those showing one
    // instrument).
    virtual void CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& data);

    // The window shows another instrument: its name and frame caption
    // follow it ("Szczegóły PKO"), as does the ribbon's context caption
    // when the window is the active one.
    void RenameAfterInstrument(GridWnd& window);

    // A window tells it was activated, or that it is going.
    void OnWindowActivated(GridWnd* window);
    void OnWindowDestroyed(GridWnd* window);

protected:
    // A new style of the kind, on the default look; none by default.
    virtual std::shared_ptr<StyleBase> MakeDefaultStyle() const { return {}; }
    std::shared_ptr<StyleBase> KeptOrNewDefaultStyle() const;
    // A new window object, not yet created.
    virtual std::unique_ptr<GridWnd> MakeWindow() = 0;

    // A name no open window but `except` has: `stem`, else "stem (n)".
    std::wstring UniqueWindowName(const std::wstring& stem, const GridWnd* except = nullptr) const;

private:
    GridWnd* FindWindow(const Wnd* window) const;
    // The window name's stem: the module's name, followed by the instrument
    // of a window of one ("Szczegóły KGHM").
    std::wstring NameStem(const GridWnd& window) const;

    mutable std::shared_ptr<StyleBase> m_defaultStyle;
    std::wstring m_moduleName;
    std::wstring m_extension;
    std::wstring m_fileKind;
    std::vector<GridWnd*> m_windows;
    GridWnd* m_active = nullptr;
};
