// SPDX-License-Identifier: MIT

#pragma once

#include <QNetworkAccessManager>

namespace Quintrel::VideoDownload::Core {

// A network manager whose GET requests for web addresses are HttpReply objects, which hold the
// answer's head to the size that HeaderLimit allows while it arrives; Qt's own client takes in
// headers without bound. The connections go through the application's proxy settings, one per
// request; everything else is Qt's.
class HttpAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace Quintrel::VideoDownload::Core
