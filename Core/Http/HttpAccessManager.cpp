// SPDX-License-Identifier: MIT

#include "HttpAccessManager.h"

#include "HttpReply.h"

#include "Core/HeaderLimit.h"

namespace Quintrel::VideoDownload::Core {

// QUrl keeps schemes in lower case, so exact comparison is enough. The new reply is a child of
// this manager and connects only from the event loop, which leaves the caller time to connect its
// slots.
QNetworkReply* HttpAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                QIODevice* outgoingData)
{
    const QString scheme = request.url().scheme();
    if (operation == GetOperation && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return new HttpReply(request, *this, HeaderLimit::MaximumSize);
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

} // namespace Quintrel::VideoDownload::Core
