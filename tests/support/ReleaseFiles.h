// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace Quintrel::VideoDownload::Testing {

// What a release publishes beside its files, made by the tests that publish one.
class ReleaseFiles {
public:
    ReleaseFiles() = delete;

    // The SHA-256 of bytes in lowercase hexadecimal, as checksum lists give it.
    static QByteArray Sha256(const QByteArray& bytes);
    // A zip archive that holds bytes as its one member, made by python3's zipfile (a test fails
    // when it cannot be made).
    static QByteArray ZipOf(const QString& member, const QByteArray& bytes);
};

} // namespace Quintrel::VideoDownload::Testing
