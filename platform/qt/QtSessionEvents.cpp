#include "platform/qt/QtSessionEvents.h"

#include <QGuiApplication>
#include <QSessionManager>

QtSessionEvents::QtSessionEvents()
{
    // Direct: the session manager may end the process once the signal returns.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) {
                if (m_commitRequest)
                    m_commitRequest();
            },
            Qt::DirectConnection);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, [this] {
        if (m_lastWindowClosed)
            m_lastWindowClosed();
    });
}
