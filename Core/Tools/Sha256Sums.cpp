// SPDX-License-Identifier: MIT

#include "Sha256Sums.h"

namespace Quintrel::VideoDownload::Core {

namespace {

// Finds a file's SHA-256 in a release's checksum list, reading it line by line and returning the
// first match. Each line is tried as a "Hash : HASH" line first and as a hash with a file name
// second. Hashes are put in lower case before IsHash sees them, as it refuses capitals.
constexpr qsizetype HexDigits = 64;

bool IsHash(const QByteArray& text)
{
    if (text.size() != HexDigits)
        return false;
    for (const char digit : text) {
        const bool hex = (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
        if (!hex)
            return false;
    }
    return true;
}

std::optional<QByteArray> HashLine(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.left(colon).trimmed().toLower() != "hash")
        return std::nullopt;
    const QByteArray hash = line.mid(colon + 1).trimmed().toLower();
    return IsHash(hash) ? std::optional<QByteArray>(hash) : std::nullopt;
}

} // namespace

std::optional<QByteArray> Sha256Sums::Of(const QByteArray& list, const QString& fileName)
{
    const QByteArray name = fileName.toUtf8();
    for (QByteArray line : list.split('\n')) {
        line = line.trimmed();
        std::optional<QByteArray> stated = HashLine(line);
        // Such a line names no file, so it answers for whatever fileName was asked.
        if (stated)
            return stated;
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        QByteArray hash = line.left(space).toLower();
        QByteArray listed = line.mid(space + 1).trimmed();
        if (listed.startsWith('*'))
            listed.remove(0, 1);
        // The whole name must match, case included. A matching name with a malformed hash does not
        // end the search; a later line can still answer.
        if (listed == name && IsHash(hash))
            return hash;
    }
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Core
