#pragma once
#include "platform/modules/grids/GridConsumer.h"

#include <memory>
#include <string>
#include <vector>

class DetailsWnd;

// The consumer of the details module: opens details windows of one
// instrument each, and acts on the active one for the ribbon. Display
// parameters: parts 0 odd rows, 1 even rows. UI thread only.
class DetailsCons : public GridConsumer {
public:
    static constexpr const wchar_t* kModuleName = L"Szczegóły";
    static constexpr const wchar_t* kFileExtension = L".v4d";

    DetailsCons();

    // A new details window of the current instrument in the view; the name
    // is made when empty. Null when there is no instrument.
    virtual DetailsWnd* ShowDetailsDlg(Wnd* parentView, const wchar_t* name, int flags);

    virtual bool LockActiveDetailsColumnWidth() const { return AreActiveColumnsLocked(); }
    virtual void LockActiveDetailsColumnWidth(bool lock) { LockActiveColumns(lock); }
    virtual void MoveActiveDetailsRow(int step);
    virtual void RedrawActiveDetails() { RedrawActive(); }

    virtual int GetActiveDetailsStyleID() const { return GetActiveStyleId(); }
    std::shared_ptr<StyleBase> GetActiveDetailsStyle() const { return GetActiveStyle(); }
    virtual bool OnActiveDetailsPreviewStyleChanged(int styleId) { return PreviewActiveStyle(styleId); }
    virtual void CancelActiveDetailsPreviewStyle() { CancelActivePreviewStyle(); }
    virtual void ApplyActiveDetailsPreviewStyle() { ApplyActivePreviewStyle(); }

    virtual void ChangeDdsParams(int part, int param, int value) { ChangeActiveParam(part, param, value); }
    virtual int GetDdsParams(int part, int param) const { return GetActiveParam(part, param); }
    virtual void CancelDdsParams() { CancelActiveParams(); }
    virtual void ApplyDdsParams() { ApplyActiveParams(); }
    virtual void DdsRestore() { RestoreActiveParams(); }

    GridLook DefaultLook() const override { return Look(); }
    const GridStyleLayout& StyleLayout() const override;
    // The default look of the kind, which its style starts from.
    static GridLook Look();

protected:
    std::shared_ptr<StyleBase> MakeDefaultStyle() const override;
    std::unique_ptr<GridWnd> MakeWindow() override;
    std::wstring NameStem(const GridWnd& window) const override;
};

// The details module's one consumer.
DetailsCons* GetDetailsConsumer();
