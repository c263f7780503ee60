#pragma once
#include "platform/modules/grids/GridConsumerCalls.h"
#include "platform/modules/grids/GridKindConsumer.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/translist/TransListWnd.h"

#include <memory>

// The consumer of the transaction-list module: opens transaction lists of
// one instrument each, and acts on the active one for the ribbon (parts and
// parameters in TransListWnd). UI thread only.
class TransListCons : public GridKindConsumer<TransListCons, TransListWnd, StyleTransactionList> {
public:
    static constexpr const wchar_t* kModuleName = L"Transakcje";
    static constexpr const wchar_t* kFileExtension = L".v4l";

    TransListCons();

    // A new transaction list of the current instrument in the view; the name
    // is made when empty. Null when there is no instrument.
    virtual TransListWnd* ShowNewTransList(Wnd* parentView, const wchar_t* name, int flags);

    virtual bool IsColumnVisibleInActiveTransList(int columnId) const;
    virtual void ShowColumnInActiveTransList(int columnId, bool show);
    virtual void SetActiveTransListSessionDate(const NDateTime& day);
    virtual bool ActiveTransListInstrumentAssigned() const;
    virtual bool LockActiveTranslistColumnWidth() const { return AreActiveColumnsLocked(); }
    virtual void LockActiveTranslistColumnWidth(bool lock) { LockActiveColumns(lock); }
    virtual bool HideActiveTranslistScroll() const;
    virtual void HideActiveTranslistScroll(bool hide);
    virtual void SynchroniseActiveTransListData();
    virtual bool ActiveTranslistShowsHistory() const;
    virtual void RedrawActiveTransList() { RedrawActive(); }

    virtual int GetActiveTransListStyleID() const { return GetActiveStyleId(); }
    std::shared_ptr<StyleBase> ActiveTransListStyle() const { return GetActiveStyle(); }
    virtual bool OnActiveTransListPreviewStyleChanged(int styleId) { return PreviewActiveStyle(styleId); }
    virtual void CancelActiveTranslistPreviewStyle() { CancelActivePreviewStyle(); }
    virtual void ApplyActiveTranslistPreviewStyle() { ApplyActivePreviewStyle(); }

    virtual void ChangeTldsParams(int part, int param, int value) { ChangeActiveParam(part, param, value); }
    virtual int GetTldsParams(int part, int param) const { return GetActiveParam(part, param); }
    virtual void CancelTldsParams() { CancelActiveParams(); }
    virtual void ApplyTldsParams() { ApplyActiveParams(); }
    virtual void TldsRestore() { RestoreActiveParams(); }

    // The default look of the kind, which its style starts from.
    static GridLook Look();
    TransListWnd* GetActiveTransList() const { return GetActiveWindow(); }
};

// The transaction-list consumer's calls by what they do.
inline constexpr GridConsumerCalls<TransListCons> kTransListCalls{
    &TransListCons::ChangeTldsParams,
    &TransListCons::GetTldsParams,
    &TransListCons::ApplyTldsParams,
    &TransListCons::CancelTldsParams,
    &TransListCons::TldsRestore,
    &TransListCons::RedrawActiveTransList,
    &TransListCons::GetActiveTransListStyleID,
    &TransListCons::ActiveTransListStyle,
    &TransListCons::OnActiveTransListPreviewStyleChanged,
    &TransListCons::CancelActiveTranslistPreviewStyle,
    &TransListCons::ApplyActiveTranslistPreviewStyle};

// The transaction-list module's one consumer.
TransListCons* GetTransListConsumer();
