#pragma once
#include "platform/ui/Wnd.h"

// A progress bar: a position within a range, drawn as a filled part.
class ProgressCtrl : public Wnd {
public:
    void SetRange(int low, int high);
    int GetLower() const { return m_low; }
    int GetUpper() const { return m_high; }
    // Kept within the range.
    void SetPos(int pos);
    int GetPos() const { return m_pos; }
    void SetStep(int step) { m_step = step; }
    int StepIt()
    {
        SetPos(m_pos + m_step);
        return m_pos;
    }

protected:
    void OnPaint(Graphics& graphics) override;

private:
    int m_low = 0;
    int m_high = 100;
    int m_pos = 0;
    int m_step = 10;
};
