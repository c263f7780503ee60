/*
 * The calls on the active list look up its window anew each time and pass the request on; with no
 * active list a question gets false and a command does nothing. The default look built here feeds
 * the constructor of StyleTransactionList, and GetTransListConsumer hands out the module's
 * consumer.
 */
#include "platform/modules/translist/TransListCons.h"

#include <tuple>

TransListCons::TransListCons()
    : GridKindConsumer(kModuleName, kFileExtension, L"Pliki list transakcji", L"TransactionsList", L".v5l")
{
}

// Takes only the static layout from StyleTransactionList; creating a style here would call Look()
// again without end.
GridLook TransListCons::Look()
{
    GridLook look = GridLook::Rows(RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 244, 250),
                                   RGB(0, 140, 0), RGB(210, 0, 0), RGB(200, 240, 200), RGB(250, 210, 210));
    // The first and second colours of a rise and of a fall.
    const std::pair<COLORREF, COLORREF> riseFall[] = {{RGB(0, 110, 0), RGB(225, 245, 225)},
                                                      {RGB(0, 110, 0), RGB(205, 235, 205)},
                                                      {RGB(180, 0, 0), RGB(250, 228, 228)},
                                                      {RGB(180, 0, 0), RGB(240, 210, 210)}};
    // Parts 2 to 5 take entries 0 to 3, so the array must keep the order of the parts: part 4, the
    // first colour of a fall, takes entry 2, dark red on light pink.
    for (int part = TransListWnd::kFirstRisePart; part <= TransListWnd::kSecondFallPart; ++part) {
        // Starts as a copy of the odd rows' field, so only the two colours differ from it.
        TextFieldLook field = look.Field(GridLook::kOddRows);
        std::tie(field.text, field.back) = riseFall[part - TransListWnd::kFirstRisePart];
        look.SetField(part, field);
    }
    look.SetGrid(StyleTransactionList::StyleLayout(), false, false, GridStyleLayout::kRows, GridLook::kDefaultGridPen);
    return look;
}

TransListWnd* TransListCons::ShowNewTransList(Wnd* parentView, const wchar_t* name, int)
{
    return OpenOnCurrentInstrument(parentView, name);
}

bool TransListCons::IsColumnVisibleInActiveTransList(int columnId) const
{
    const TransListWnd* window = GetActiveTransList();
    return window && window->IsColumnVisible(columnId);
}

void TransListCons::ShowColumnInActiveTransList(int columnId, bool show)
{
    if (TransListWnd* window = GetActiveTransList())
        window->ShowColumn(columnId, show);
}

// The window cuts off the time of day, and goes back to the live session when the day is today or
// later.
void TransListCons::SetActiveTransListSessionDate(const NDateTime& day)
{
    if (TransListWnd* window = GetActiveTransList())
        window->SetSessionDate(day);
}

bool TransListCons::ActiveTransListInstrumentAssigned() const
{
    const TransListWnd* window = GetActiveTransList();
    return window && window->HasAsset();
}

bool TransListCons::HideActiveTranslistScroll() const
{
    const TransListWnd* window = GetActiveTransList();
    return window && window->IsScrollHidden();
}

void TransListCons::HideActiveTranslistScroll(bool hide)
{
    if (TransListWnd* window = GetActiveTransList())
        window->HideScroll(hide);
}

// A list that shows a past session ignores this.
void TransListCons::SynchroniseActiveTransListData()
{
    if (TransListWnd* window = GetActiveTransList())
        window->Synchronise();
}

bool TransListCons::ActiveTranslistShowsHistory() const
{
    const TransListWnd* window = GetActiveTransList();
    return window && window->ShowsHistory();
}

TransListCons* GetTransListConsumer()
{
    // Built at the first call and kept until the program ends; callers do not own it.
    static TransListCons consumer;
    return &consumer;
}
