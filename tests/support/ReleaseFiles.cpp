// SPDX-License-Identifier: MIT

#include "ReleaseFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Quintrel::VideoDownload::Testing {

// Makes checksums in process and zip archives through a python3 child process, working in a
// temporary folder that goes when the call returns.
QByteArray ReleaseFiles::Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray ReleaseFiles::ZipOf(const QString& member, const QByteArray& bytes)
{
    QTemporaryDir work;
    QFile file(work.filePath(member));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out the buffered bytes before python3 reads the file.
    file.close();
    QProcess python;
    python.setWorkingDirectory(work.path());
    // The member is named relative to the working directory, so the archive stores the plain name
    // and not the temporary folder's path.
    python.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-c"),
                                             QStringLiteral("release.zip"), member});
    EXPECT_TRUE(python.waitForFinished() && python.exitCode() == 0);
    QFile zip(work.filePath(QStringLiteral("release.zip")));
    EXPECT_TRUE(zip.open(QIODevice::ReadOnly));
    return zip.readAll();
}

} // namespace Quintrel::VideoDownload::Testing
