// SPDX-License-Identifier: MIT

#pragma once

#include "ReleaseSite.h"
#include "SignatureCheck.h"
#include "ToolException.h"
#include "ToolRelease.h"
#include "ToolsFolder.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace Quintrel::VideoDownload::Core {

class ReleaseFetch;

// Gets the newest release of one tool into the tools' folder, with the event loop: asks the
// release page for its tag, downloads what proves the file and the file itself beside the tool,
// checks them, and only then renames the file over the tool and writes its record. A failure or a
// cancel leaves the tool and its record as they were, and deletes whatever was downloaded.
class ToolInstaller : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Installed, UpToDate, Failed };

    // signingKey: the armored key of a release's signed sums (SignatureCheck::YtDlpKey).
    ToolInstaller(ToolRelease release, ToolsFolder folder, ReleaseSite site, QByteArray signingKey,
                  QObject* parent = nullptr);
    ~ToolInstaller() override;

    void SetStallTimeout(int milliseconds) { stallMilliseconds = milliseconds; }
    // Installs unless the recorded version is the newest; ends with Ended, from the event loop.
    void Start();
    // Ends the download; Ended follows with Step::Cancelled.
    void Cancel();

    Outcome Result() const { return outcome; }
    // Set when Result is Failed.
    const std::optional<ToolException>& Error() const { return error; }
    // The version the release page named.
    const QString& NewestVersion() const { return newestVersion; }
    const ToolRelease& Release() const { return release; }

signals:
    // The tool's file or archive: bytes so far and in all (-1 while unknown).
    void Progress(qint64 received, qint64 total);
    void Ended();

private:
    struct Work;

    void OnLatest();
    void FetchSignedSums();
    void FetchArchiveSum();
    void FetchAsset();
    void OnAsset();
    void Unpack();
    void Place(const QString& verifiedFile, const QByteArray& sha256);
    void Finish(Outcome result, std::optional<ToolException> failure = std::nullopt);
    QString FileAddress(const QString& name) const;
    bool Failing(const std::optional<ToolException>& failure);

    ToolRelease release;
    ToolsFolder folder;
    ReleaseSite site;
    SignatureCheck signature;
    QNetworkAccessManager* manager;
    std::unique_ptr<ReleaseFetch> fetch;
    std::unique_ptr<Work> work;
    int stallMilliseconds;
    QString tag;
    QString newestVersion;
    QByteArray expectedSha256;
    Outcome outcome = Outcome::Failed;
    std::optional<ToolException> error;
    bool ended = false;
    bool cancelled = false;
};

} // namespace Quintrel::VideoDownload::Core
