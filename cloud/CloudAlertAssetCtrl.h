#pragma once
#include "platform/controls/InstrumentNameRichEdit.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"

#include <functional>
#include <string>

class Asset;

// The instrument box of the cloud alert definition: typed text with the
// suggested instrument ("name\nmarket") shown grey beside it, taken by
// Enter or by leaving the box; an instrument dragged from another window
// is dropped on it. Until it gets its first input it shows a grey hint.
class CloudAlertAssetCtrl : public InstrumentNameRichEdit, public DragAndDropDataProcess {
public:
    static constexpr wchar_t kHint[] = L"tu przeciągnij lub wpisz nazwę instrumentu";

    explicit CloudAlertAssetCtrl(const IInstrumentNameValidator* validator) : InstrumentNameRichEdit(validator) {}
    ~CloudAlertAssetCtrl() override;

    // Registers the drop target; `dropped` takes a dropped instrument.
    void Init(std::function<void(const Asset&)> dropped);
    // The suggestion Enter or leaving the box takes; empty for none.
    void SetSuggestion(const std::wstring& suggestion);
    const std::wstring& GetSuggestion() const { return m_suggestion; }
    // Takes the suggestion as the text (the typed text when there is none).
    void AcceptSuggestion();
    // An instrument put in by the program: its name, without suggestion.
    void SetChosenText(const std::wstring& instrumentText);
    // Back to the untouched box that paints its hint.
    void Reset();
    bool IsTouched() const { return m_touched; }

    bool PreTranslateMessage(Msg& message) override;
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;

protected:
    void OnPaint(Graphics& graphics) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnKillFocus(Wnd* other) override;

private:
    void Touch();

    ODropTarget m_dropTarget;
    std::function<void(const Asset&)> m_dropped;
    std::wstring m_suggestion;
    bool m_touched = false;
};
