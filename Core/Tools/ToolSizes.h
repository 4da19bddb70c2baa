// SPDX-License-Identifier: MIT

#pragma once

#include "ReleaseSite.h"
#include "ToolRelease.h"

#include <QObject>

#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace Quintrel::VideoDownload::Core {

class ReleaseFetch;

// Asks a release site, with the event loop, how large the newest release files of some tools
// are: each release page for its tag, then the file for its length.
class ToolSizes : public QObject {
    Q_OBJECT

public:
    ToolSizes(std::vector<ToolRelease> releases, ReleaseSite site, QObject* parent = nullptr);
    ~ToolSizes() override;

    void Start();
    // The bytes of all the files; -1 when the site did not tell all of them.
    qint64 Total() const { return total; }

signals:
    // Once, from the event loop, when every size is known or one could not be had.
    void Ended();

private:
    void AskNext();

    std::vector<ToolRelease> releases;
    ReleaseSite site;
    QNetworkAccessManager* manager;
    std::unique_ptr<ReleaseFetch> fetch;
    std::size_t next = 0;
    qint64 total = 0;
};

} // namespace Quintrel::VideoDownload::Core
