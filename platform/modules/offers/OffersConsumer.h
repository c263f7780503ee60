#pragma once
#include "platform/modules/grids/GridConsumerCalls.h"
#include "platform/modules/grids/GridKindConsumer.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/modules/offers/StyleOffers.h"

#include <memory>

// The consumer of the offers module: opens offers windows of one instrument
// each, and acts on the active one for the ribbon. Display parameters: parts
// 0 odd rows, 1 even rows; the rise colours mark the buyers' prices and the
// fall colours the sellers'. UI thread only.
class OffersConsumer : public GridKindConsumer<OffersConsumer, OffersWnd, StyleOffers> {
public:
    static constexpr const wchar_t* kModuleName = L"Oferty";
    static constexpr const wchar_t* kFileExtension = L".v4o";

    OffersConsumer();

    // A new offers window of the current instrument in the view; the name is
    // made when empty. Null when there is no instrument.
    virtual OffersWnd* ShowNewOffersDlg(Wnd* parentView, const wchar_t* name, int flags);

    virtual bool LockActiveOffersColumnWidth() const { return AreActiveColumnsLocked(); }
    virtual void LockActiveOffersColumnWidth(bool lock) { LockActiveColumns(lock); }
    virtual void ToggleActiveOffersView();
    virtual void RedrawActiveOffers() { RedrawActive(); }

    virtual int GetActiveOffersStyleID() const { return GetActiveStyleId(); }
    std::shared_ptr<StyleBase> GetActiveOffersStyle() const { return GetActiveStyle(); }
    virtual bool OnActiveOffersPreviewStyleChanged(int styleId) { return PreviewActiveStyle(styleId); }
    virtual void CancelActiveOffersPreviewStyle() { CancelActivePreviewStyle(); }
    virtual void ApplyActiveOffersPreviewStyle() { ApplyActivePreviewStyle(); }

    virtual void ChangeOdsParams(int part, int param, int value) { ChangeActiveParam(part, param, value); }
    virtual int GetOdsParams(int part, int param) const { return GetActiveParam(part, param); }
    virtual void CancelOdsParams() { CancelActiveParams(); }
    virtual void ApplyOdsParams() { ApplyActiveParams(); }
    virtual void OdsRestore() { RestoreActiveParams(); }

    // The default look of the kind, which its style starts from.
    static GridLook Look();
};

// The offers consumer's calls by what they do.
inline constexpr GridConsumerCalls<OffersConsumer> kOffersCalls{
    &OffersConsumer::ChangeOdsParams,
    &OffersConsumer::GetOdsParams,
    &OffersConsumer::ApplyOdsParams,
    &OffersConsumer::CancelOdsParams,
    &OffersConsumer::OdsRestore,
    &OffersConsumer::RedrawActiveOffers,
    &OffersConsumer::GetActiveOffersStyleID,
    &OffersConsumer::GetActiveOffersStyle,
    &OffersConsumer::OnActiveOffersPreviewStyleChanged,
    &OffersConsumer::CancelActiveOffersPreviewStyle,
    &OffersConsumer::ApplyActiveOffersPreviewStyle};

// The offers module's one consumer.
OffersConsumer* GetOffersConsumer();
