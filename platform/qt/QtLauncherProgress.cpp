#include "platform/qt/QtLauncherProgress.h"

#include "platform/ui/TaskbarProgress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

constexpr char kObjectPath[] = "/pl/valmoro/Valmoro4/LauncherEntry";
constexpr char kInterface[] = "com.canonical.Unity.LauncherEntry";
// The program's desktop entry, as the launchers know it.
constexpr char kApplication[] = "application://valmoro4.desktop";

// The session bus is reached on the first progress, not at start: most
// starts show none.
void Update(bool visible, double fraction)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(kObjectPath, kInterface, QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("progress"), fraction);
    properties.insert(QStringLiteral("progress-visible"), visible);
    signal << QString::fromLatin1(kApplication) << properties;
    bus.send(signal);
}

} // namespace

void QtLauncherProgress::Install()
{
    TaskbarProgress::SetPresenter(&Update);
}

void QtLauncherProgress::Uninstall()
{
    TaskbarProgress::SetPresenter({});
}
