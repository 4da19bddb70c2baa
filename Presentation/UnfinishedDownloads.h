// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// What downloads that a crash, a kill or a power cut ended left behind: the start removes it and
// tells the user once, when the main window is on screen.
class UnfinishedDownloads {
    Q_DECLARE_TR_FUNCTIONS(UnfinishedDownloads)

public:
    // For the start that has become the running instance.
    static void RemoveLeftovers();
    static QString RemovedText(int downloads);
};

} // namespace Quintrel::VideoDownload::Presentation
