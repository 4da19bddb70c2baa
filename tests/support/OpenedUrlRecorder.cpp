// SPDX-License-Identifier: MIT

#include "tests/support/OpenedUrlRecorder.h"

#include <QDesktopServices>

// Puts file URLs that QDesktopServices is asked to open into a list, from construction until the
// destructor unregisters it.
OpenedUrlRecorder::OpenedUrlRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

OpenedUrlRecorder::~OpenedUrlRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedUrlRecorder::Open(const QUrl& url)
{
    urls.append(url);
}
