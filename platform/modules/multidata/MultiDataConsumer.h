#pragma once
#include "platform/core/ConsumerBase.h"
#include "platform/core/Settings.h"

#include <optional>
#include <string>
#include <vector>

class Asset;
class MultiDataWnd;

// The consumer of the multi-data module: "Dane wiązane" windows
// (MultiDataWnd) in panels, each showing every current value of the current
// instrument. A window file (".v4md", root "MultiData") keeps the instrument
// it showed last, by provider name and ticker. UI thread only.
class MultiDataConsumer : public ConsumerBase {
public:
    static constexpr const wchar_t* kModuleName = L"Dane wiązane";
    static constexpr const wchar_t* kFileExtension = L".v4md";
    static constexpr const wchar_t* kRootName = L"MultiData";
    static constexpr const wchar_t* kV5FileExtension = L".v5md";

    MultiDataConsumer();

    std::wstring GetModuleName() const override { return kModuleName; }
    std::wstring GetFileExtension() const override { return kFileExtension; }
    std::wstring GetSaveFileFilter(bool forOpening) const override;
    std::wstring GetWindowFileName(const ModuleWndBase* window) const override;
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool SaveWindowToV5File(Wnd* window, const std::wstring& path, int flags, bool embedStyles) override;
    bool OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int flag) override;
    // The windows hold nothing of the providers' but what they read on their timer.
    void Release() override {}

    // A new window in the panel view, on the current instrument.
    virtual void ShowNewMultiDataWindow(Wnd* parentView, const std::wstring& name, int flag);
    const std::vector<MultiDataWnd*>& GetWindows() const { return m_windows; }

    void OnWindowDestroyed(MultiDataWnd* window);

private:
    // What a window file keeps of the window; none for a window of another module.
    std::optional<Settings> StateOf(const Wnd* window) const;

    MultiDataWnd* OpenWindow(Wnd& parentView, const Asset& asset);
    std::wstring UniqueWindowName() const;

    std::vector<MultiDataWnd*> m_windows;
};

// The multi-data module's one consumer.
MultiDataConsumer* GetMultiDataConsumer();
