#pragma once
#include "platform/modules/grids/GridConsumer.h"

#include <memory>
#include <string>
#include <vector>

class TransactionsMonitorWnd;

// The consumer of the transactions-monitor module: opens monitors, gives the
// active one to the ribbon (TransactionsMonitorActiveObject) and adds the
// quick-add window's instrument to a monitor. UI thread only.
class TransactionsMonitorConsumer : public GridConsumer {
public:
    static constexpr const wchar_t* kModuleName = L"Monitor transakcji";
    static constexpr const wchar_t* kFileExtension = L".v4m";

    TransactionsMonitorConsumer();

    // A new monitor of the current provider's instruments in the view. Null
    // when there is no provider.
    virtual TransactionsMonitorWnd* ShowNewTransactionsMonitorWindow(Wnd* parentView, int flags);
    void AddAssetToWindow(Wnd* target, const Asset& asset) override;

    GridLook DefaultLook() const override { return Look(); }
    const GridStyleLayout& StyleLayout() const override;
    // The default look of the kind, which its style starts from.
    static GridLook Look();

protected:
    std::shared_ptr<StyleBase> MakeDefaultStyle() const override;
    std::unique_ptr<GridWnd> MakeWindow() override;
    std::wstring NameStem(const GridWnd& window) const override;
};

// The transactions-monitor module's one consumer.
TransactionsMonitorConsumer* GetTransactionsMonitorConsumer();
