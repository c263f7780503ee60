#pragma once
#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/grids/GridConsumerCalls.h"
#include "platform/modules/grids/GridKindConsumer.h"

#include <memory>

// The consumer of the details module: opens details windows of one
// instrument each, and acts on the active one for the ribbon. Display
// parameters: parts 0 odd rows, 1 even rows. UI thread only.
class DetailsCons : public GridKindConsumer<DetailsCons, DetailsWnd, StyleDetails> {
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

    // The default look of the kind, which its style starts from.
    static GridLook Look();
};

// The details consumer's calls by what they do.
inline constexpr GridConsumerCalls<DetailsCons> kDetailsCalls{
    &DetailsCons::ChangeDdsParams,
    &DetailsCons::GetDdsParams,
    &DetailsCons::ApplyDdsParams,
    &DetailsCons::CancelDdsParams,
    &DetailsCons::DdsRestore,
    &DetailsCons::RedrawActiveDetails,
    &DetailsCons::GetActiveDetailsStyleID,
    &DetailsCons::GetActiveDetailsStyle,
    &DetailsCons::OnActiveDetailsPreviewStyleChanged,
    &DetailsCons::CancelActiveDetailsPreviewStyle,
    &DetailsCons::ApplyActiveDetailsPreviewStyle};

// The details module's one consumer.
DetailsCons* GetDetailsConsumer();
