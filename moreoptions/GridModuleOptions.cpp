#include "moreoptions/GridModuleOptions.h"

#include "moreoptions/GridConsumerOptionsModule.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/translist/TransListCons.h"

std::unique_ptr<IMoreOptionsModule> MakeDetailsOptionsModule()
{
    using C = DetailsCons;
    return std::make_unique<GridConsumerOptionsModule<C>>(GridConsumerOptionsModule<C>::Calls{
        &GetDetailsConsumer, &C::ChangeDdsParams, &C::GetDdsParams, &C::ApplyDdsParams, &C::CancelDdsParams,
        &C::DdsRestore, &C::RedrawActiveDetails, &C::GetActiveDetailsStyle, &C::OnActiveDetailsPreviewStyleChanged,
        &C::ApplyActiveDetailsPreviewStyle});
}

std::unique_ptr<IMoreOptionsModule> MakeOffersOptionsModule()
{
    using C = OffersConsumer;
    return std::make_unique<GridConsumerOptionsModule<C>>(GridConsumerOptionsModule<C>::Calls{
        &GetOffersConsumer, &C::ChangeOdsParams, &C::GetOdsParams, &C::ApplyOdsParams, &C::CancelOdsParams,
        &C::OdsRestore, &C::RedrawActiveOffers, &C::GetActiveOffersStyle, &C::OnActiveOffersPreviewStyleChanged,
        &C::ApplyActiveOffersPreviewStyle});
}

std::unique_ptr<IMoreOptionsModule> MakeTransListOptionsModule()
{
    using C = TransListCons;
    return std::make_unique<GridConsumerOptionsModule<C>>(GridConsumerOptionsModule<C>::Calls{
        &GetTransListConsumer, &C::ChangeTldsParams, &C::GetTldsParams, &C::ApplyTldsParams, &C::CancelTldsParams,
        &C::TldsRestore, &C::RedrawActiveTransList, &C::ActiveTransListStyle, &C::OnActiveTransListPreviewStyleChanged,
        &C::ApplyActiveTranslistPreviewStyle});
}
