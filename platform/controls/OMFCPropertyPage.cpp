/*
 * Cancels the sheet a wizard page belongs to, if it has one.
 */
#include "platform/controls/OMFCPropertyPage.h"

#include "platform/controls/MFCPropertySheet.h"

void OMFCPropertyPage::TerminateSheet()
{
    if (m_sheet)
        m_sheet->PressButton(MFCPropertySheet::PSBTN_CANCEL);
}
