// SPDX-License-Identifier: MIT

#include "NetworkAccess.h"

#include "Http/HttpAccessManager.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThread>

namespace Quintrel::VideoDownload::Core {

QNetworkAccessManager* NetworkAccess::OfApplicationThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread())
        return nullptr;
    // A child of the application object, so that it outlives every download, whose runs go while
    // the application object is destroyed, before its children.
    static QPointer<QNetworkAccessManager> manager;
    if (manager.isNull())
        manager = new HttpAccessManager(application);
    return manager;
}

} // namespace Quintrel::VideoDownload::Core
