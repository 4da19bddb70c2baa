// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// The SHA-256 of a release file as its release lists it: sha256sum's "HASH  NAME" lines (a '*'
// before the name for binary mode), or a single "Hash : HASH" line that names no file.
class Sha256Sums {
public:
    // The hash in lower-case hexadecimal; none when the list names no valid hash for the file.
    static std::optional<QByteArray> Of(const QByteArray& list, const QString& fileName);
};

} // namespace Quintrel::VideoDownload::Core
