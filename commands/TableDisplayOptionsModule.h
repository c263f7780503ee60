#pragma once
#include "commands/IDisplayOptionsModule.h"

class TableConsumer;

// The active quote table's display parameters as the shared display-options
// controls change them, and its table style.
class TableDisplayOptionsModule : public IDisplayOptionsModule {
public:
    explicit TableDisplayOptionsModule(TableConsumer* consumer) : m_consumer(consumer) {}

    void ChangeParam(int part, int param, int value) override;
    int GetParam(int part, int param) const override;
    void ApplyParams() override;
    void CancelParams() override;
    // Restores by style kind (TableConsumer::ResetTdsParams).
    void Restore(int kind) override;
    void RestoreAll() override;
    int GetStyleId(int) const override;
    bool PreviewStyle(int, int styleId) override;
    void CancelPreviewStyle(int) override;
    void ApplyPreviewStyle(int) override;
    std::shared_ptr<StyleBase> GetDefaultStyle(int) const override;
    void Redraw(int part) override;

private:
    TableConsumer* m_consumer;
};
