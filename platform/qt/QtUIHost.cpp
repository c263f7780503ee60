#include "platform/qt/QtUIHost.h"

#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtUserTrash.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtLauncherProgress.h"
#include "platform/qt/QtMissingTranslations.h"
#include "platform/qt/QtFileDialogShower.h"
#include "platform/qt/QtFontConfigLoader.h"
#include "platform/qt/QtPagePrinter.h"
#include "platform/qt/QtPaintWatcher.h"
#include "platform/qt/QtSessionEvents.h"
#include "platform/qt/QtUIBackend.h"
#include "platform/qt/QtWindowPrinter.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/DrawnFontFamily.h"
#include "platform/ui/PagePrinter.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowPrinter.h"
#include "platform/util/OFiles.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QBuffer>
#include <QEventLoop>
#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <map>

namespace {

// Faces the program asks for by name, mapped to the metric-compatible ones
// Debian installs, so that texts keep the widths they were laid out for.
void InstallFontSubstitutes()
{
    static constexpr const char* sans[] = {"MS Shell Dlg", "MS Shell Dlg 2", "Arial", "Microsoft Sans Serif",
                                           "Tahoma", "Segoe UI", "Verdana"};
    for (const char* face : sans)
        QFont::insertSubstitutions(face, {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
}

// The family a face is drawn with, as the font matching found it; asked
// once per face.
std::wstring DrawnFamily(const std::wstring& face)
{
    static std::map<std::wstring, std::wstring> drawn;
    const auto [entry, added] = drawn.try_emplace(face);
    if (added) {
        QtFontConfigLoader::Wait();
        entry->second = QtConvert::ToWString(QFontInfo(QtConvert::ToQFont(Font{face})).family());
    }
    return entry->second;
}

// Qt's own texts (file dialog, standard buttons) in Polish, as the rest of
// the program, from Debian's Qt translations (qt6-translations-l10n);
// without the package they stay English. The few texts the catalogue lacks
// come from QtMissingTranslations.
void InstallPolishTranslations(QTranslator& translator, QtMissingTranslations& missing)
{
    if (!translator.load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::installTranslator(&missing);
}

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance())
        return nullptr;
    auto application = std::make_unique<QApplication>(argc, argv);
    // Closing is the program's decision, through WM_CLOSE.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

} // namespace

struct QtUIHost::Impl {
    Impl(int& argc, char** argv) : application(MakeApplication(argc, argv)), backend(loop)
    {
        InstallFontSubstitutes();
        DrawnFontFamily::SetResolver(&DrawnFamily);
        InstallPolishTranslations(translator, missingTranslations);
        WindowPrinter::SetPrintFunction(&QtWindowPrinter::PrintClient);
        FileDialog::SetShower(&QtFileDialogShower::Show);
        PagePrinter::SetBackend(QtPagePrinter::MakeBackend());
        QtClipboard::Install();
        QtUserTrash::Install();
        QtLauncherProgress::Install();
        // After the substitutes: the fill runs beside the program's start.
        fontConfig.FillFontDatabase();
    }

    ~Impl()
    {
        // The widgets of the program's closed windows wait for an event loop
        // to delete them; they go with the run, and so does the focus Qt
        // keeps in one of them, before the application ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fill needs the application, which goes before the loader.
        fontConfig.Finish();
        WindowPrinter::SetPrintFunction(nullptr);
        DrawnFontFamily::SetResolver({});
        FileDialog::SetShower({});
        PagePrinter::SetBackend({});
        QtClipboard::Uninstall();
        QtUserTrash::Uninstall();
        QtLauncherProgress::Uninstall();
    }

    // Before the application: the font configuration is read while Qt and
    // the program start.
    QtFontConfigLoader fontConfig;
    std::unique_ptr<QApplication> application;
    QTranslator translator;
    QtMissingTranslations missingTranslations;
    UILoop loop;
    QtUIBackend backend;
    QtSessionEvents sessionEvents;
};

QtUIHost::QtUIHost(int& argc, char** argv) : m_impl(std::make_unique<Impl>(argc, argv)) {}

QtUIHost::~QtUIHost() = default;

UILoop& QtUIHost::GetLoop()
{
    return m_impl->loop;
}

void QtUIHost::SetSessionEndHandlers(std::function<void()> commitRequest, std::function<void()> lastWindowClosed)
{
    m_impl->sessionEvents.SetCommitRequestHandler(std::move(commitRequest));
    m_impl->sessionEvents.SetLastWindowClosedHandler(std::move(lastWindowClosed));
}

int QtUIHost::Run()
{
    const int exitCode = m_impl->loop.IsQuitRequested() ? 0 : m_impl->backend.RunApplicationLoop();
    return m_impl->loop.IsQuitRequested() ? m_impl->loop.TakeQuit() : exitCode;
}

void QtUIHost::ProcessEvents(std::chrono::milliseconds duration)
{
    QEventLoop eventLoop;
    QTimer::singleShot(duration, &eventLoop, &QEventLoop::quit);
    eventLoop.exec();
}

bool QtUIHost::ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds bound)
{
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    for (;;) {
        ProcessEvents(std::chrono::milliseconds(0));
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        ProcessEvents(std::chrono::milliseconds(5));
    }
}

bool QtUIHost::RequestClose(const Wnd& window)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget || !widget->isWindow())
        return false;
    widget->close();
    return true;
}

bool QtUIHost::WaitUntilPainted(const Wnd& window, std::chrono::milliseconds timeout)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    return widget && QtPaintWatcher::WaitUntilPainted(*widget, timeout);
}

bool QtUIHost::SaveScreenshotPng(const Wnd& window, const std::wstring& path)
{
    return SaveScreenshotPng(window, {}, path);
}

bool QtUIHost::SaveScreenshotPng(const Wnd& window, const std::vector<const Wnd*>& over, const std::wstring& path)
{
    QtWndWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return false;
    QPixmap shot = widget->grab();
    {
        QPainter painter(&shot);
        for (const Wnd* top : over)
            if (QtWndWidget* other = top ? QtWndPeer::WidgetOf(*top) : nullptr)
                painter.drawPixmap(other->mapToGlobal(QPoint(0, 0)) - widget->mapToGlobal(QPoint(0, 0)), other->grab());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !shot.save(&buffer, "PNG"))
        return false;
    return OFiles::WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
