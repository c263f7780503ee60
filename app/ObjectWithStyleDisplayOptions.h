#pragma once
#include "commands/IDisplayOptionsModule.h"

class ObjectWithStyle;

// The display-options controls of a module tab acting on a module that is
// one ObjectWithStyle: every part and kind is that object's style. Bound
// again on every use, so it never outlives the module it acts on.
class ObjectWithStyleDisplayOptions : public IDisplayOptionsModule {
public:
    void Bind(ObjectWithStyle* object) { m_object = object; }

    void ChangeParam(int part, int param, int value) override;
    int GetParam(int part, int param) const override;
    void ApplyParams() override;
    void CancelParams() override;
    // The style has no restore of its own per part: both restore it whole.
    void Restore(int part) override;
    void RestoreAll() override;
    int GetStyleId(int kind) const override;
    bool PreviewStyle(int kind, int styleId) override;
    void CancelPreviewStyle(int kind) override;
    void ApplyPreviewStyle(int kind) override;
    std::shared_ptr<StyleBase> GetDefaultStyle(int kind) const override;
    // The statistics' look is kept with its one window, not as a module default.
    std::shared_ptr<StyleBase> GetOwnStyleToEdit(int kind) override;
    void Redraw(int part) override;

private:
    ObjectWithStyle* m_object = nullptr;
};
