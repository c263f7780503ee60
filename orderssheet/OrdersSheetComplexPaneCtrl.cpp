/*
 * Stacks two tables in one pane window, the upper one taking whatever height the strip below
 * leaves. CreateInPane makes the pane, then the tables as its children, and lays them out; each
 * later resize runs LayoutTables again with the stored strip height.
 */
#include "orderssheet/OrdersSheetComplexPaneCtrl.h"

#include "orderssheet/OrdersSheetTableCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"

OrdersSheetComplexPaneCtrl::OrdersSheetComplexPaneCtrl(IOrdersSheetPaneOwner* owner)
    : m_upper(std::make_shared<OrdersSheetTableCtrl>(owner, OrdersSheetTableCtrl::kKeepAtBottom)),
      m_row(std::make_shared<OrdersSheetTableCtrl>(owner, OrdersSheetTableCtrl::kKeepAtTop))
{
}

OrdersSheetComplexPaneCtrl::~OrdersSheetComplexPaneCtrl()
{
    // Runs while the two table members still exist, since members are destroyed after this body.
    DestroyWindow();
}

bool OrdersSheetComplexPaneCtrl::CreateInPane(Wnd* parent)
{
    if (!parent || !Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0, 10, 10}, parent, kPaneId))
        return false;
    if (!m_upper->Create(kUpperTableId, this, true) || !m_row->Create(kRowTableId, this, true))
        return false;
    m_row->HideHeader(true);
    m_row->ShowScrollbar(false);
    // The strip scrolls sideways with the table above it.
    m_row->ShowHScrollbar(false);
    m_upper->ShowScrollbar(true);
    m_upper->ShowWindow(SW_SHOW);
    m_row->ShowWindow(SW_SHOW);
    LayoutTables(m_stripHeight);
    return true;
}

void OrdersSheetComplexPaneCtrl::LayoutTables(int stripHeight)
{
    // Stored before the window check, so a height given before the tables have windows is used by
    // the next layout.
    m_stripHeight = stripHeight;
    if (m_upper->GetSafeHwnd() == WndHandle{} || m_row->GetSafeHwnd() == WndHandle{})
        return;
    const CRect client = GetClientRect();
    const int strip = m_stripShown ? m_stripHeight : 0;
    // A client 100 high with a strip of 16 gives the upper table 84; a client 10 high gives it 0,
    // not -6.
    const int upperHeight = std::max(0, client.Height() - strip);
    m_upper->MoveWindow(0, 0, client.Width(), upperHeight);
    // Asked after the upper table has its new size.
    const int rowWidth = client.Width() - (m_upper->IsVScrollVisible() ? TableCtrl::kScrollBarSize : 0);
    m_row->MoveWindow(0, upperHeight, std::max(0, rowWidth), strip);
    Invalidate(false);
}

void OrdersSheetComplexPaneCtrl::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/)
{
    LayoutTables(m_stripHeight);
}

void OrdersSheetComplexPaneCtrl::OnPaint(Graphics& graphics)
{
    if (!m_upper->IsVScrollVisible())
        return;
    const CRect client = GetClientRect();
    graphics.FillSolidRect({client.right - TableCtrl::kScrollBarSize, client.bottom - m_stripHeight, client.right,
                            client.bottom},
                           kCornerColour);
}
