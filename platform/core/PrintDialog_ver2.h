#pragma once
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/PagePrinter.h"

#include <functional>
#include <memory>

class IPrintSource;

// The print window: a page preview of a print source filling the panel it
// is made in, with buttons to print on a printer, save as a PDF file and
// leaf through the pages. It keeps the source while it lives and draws the
// preview again every second, as the printed window changes. Closing it
// ("Zamknij", Esc) destroys it and tells its owner, with the printed window
// (null when it has gone). UI thread only.
class PrintDialog_ver2 : public Dialog {
public:
    static constexpr unsigned kIdPrint = 1001;
    static constexpr unsigned kIdSavePdf = 1002;
    static constexpr unsigned kIdPrevious = 1003;
    static constexpr unsigned kIdNext = 1004;
    static constexpr unsigned kIdPage = 1005;
    // The preview is drawn again from the printed window this often.
    static constexpr unsigned kRefreshTimer = 1;
    static constexpr unsigned kRefreshMs = 1000;

    using ClosedHandler = std::function<void(Wnd* printedWindow)>;

    PrintDialog_ver2(std::shared_ptr<IPrintSource> source, ClosedHandler onClosed);

    // Made as a child of `parent`, filling its client area; from then on it
    // deletes itself when destroyed. False: not made, the caller deletes it.
    bool Create(Wnd& parent);
    // The least size in pixels the preview needs.
    CSize GetMinimalSize() const;

    int GetCurrentPage() const { return m_page; }
    void ShowPage(int page);
    // The source's pages as the printer takes them.
    PagePrinter::Document MakeDocument() const;
    // Saves every page to the file; the user is told when it fails.
    bool SaveToPdf(const std::wstring& path);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnCancel() override;
    void OnPaint(Graphics& graphics) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnTimer(unsigned id) override;
    // Destroyed with its panel, it still tells its owner, so the frame's
    // print layout never outlives it.
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void AskPdfPathAndSave();
    void UpdatePageControls();
    // The paper's place in the preview area below the buttons.
    CRect PaperRect() const;

    std::shared_ptr<IPrintSource> m_source;
    ClosedHandler m_onClosed;
    DialogTemplate m_template;
    int m_page = 0;
    // The preview of m_page at the paper's size, made when first painted.
    Image m_preview;
    bool m_ownsItself = false;
};
