#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/core/Asset.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <utility>
#include <vector>

class MultiDataConsumer;

// A "Dane wiązane" window: every current value its provider has for the
// current instrument, one per line (the series' label and the value), read
// again every half second. It follows the current instrument that the
// other windows set and deletes itself when destroyed. UI thread only.
class MultiDataWnd : public Wnd, public ModuleWndBase, private TextTableHandler {
public:
    static constexpr unsigned kRefreshTimer = 1;
    static constexpr unsigned kRefreshMs = 500;

    MultiDataWnd(MultiDataConsumer& module, Asset asset, std::wstring name);
    ~MultiDataWnd() override;

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    bool CreateIn(Wnd& panelView);
    const Asset& GetAsset() const { return m_asset; }
    // Takes the current instrument when it changed and reads its values.
    void Refresh();
    const std::vector<std::pair<std::wstring, std::wstring>>& GetLines() const { return m_lines; }

    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override;
    std::wstring GetWindowName() const override { return m_name; }
    bool Visible() const override { return IsWindowVisible(); }
    void ForceActivate() override;

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;

private:
    ModuleWndPicture m_picture{617};
    std::wstring GetCellText(int row, int columnId) override;

    MultiDataConsumer& m_module;
    Asset m_asset;
    std::wstring m_name;
    std::vector<std::pair<std::wstring, std::wstring>> m_lines;
    TableCtrl m_table;
};
