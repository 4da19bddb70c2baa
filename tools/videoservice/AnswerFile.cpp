// SPDX-License-Identifier: MIT

#include "AnswerFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Turns an answer file into the body of a reply. Load feeds the file line by line to ReadLine,
// which only collects raw pairs and directives; escapes are decoded later, in Body. Because
// continuation lines are joined before that, an escape or a "{{...}}" part may run over several
// lines.
std::optional<AnswerFile> AnswerFile::Load(const QString& folder, const QString& videoId)
{
    static const QRegularExpression plainId(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainId.match(videoId).hasMatch())
        return std::nullopt;
    QFile file(QDir(folder).filePath(videoId + QStringLiteral(".txt")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    AnswerFile answer;
    for (const QByteArray& line : file.readAll().split('\n'))
        answer.ReadLine(line);
    return answer;
}

void AnswerFile::ReadLine(const QByteArray& rawLine)
{
    // Files with CRLF line ends are split at the '\n' only, so the '\r' has to go here.
    const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
    if (line.trimmed().isEmpty() || line.startsWith('#'))
        return;
    if (line.trimmed() == "@never-answer") {
        neverAnswer = true;
    } else if (line.startsWith("@redirect ")) {
        // sizeof counts the terminating null as well: 11 - 1 skips the ten characters of
        // "@redirect ".
        redirectTarget = line.mid(qsizetype(sizeof("@redirect ")) - 1).trimmed();
    } else if ((line.startsWith(' ') || line.startsWith('\t')) && !pairs.isEmpty()) {
        pairs.last().second += line.trimmed();
    } else {
        // Only the first '=' separates: "a=b=c" gives key "a" and value "b=c". A line without one
        // becomes a key with an empty value.
        const qsizetype equals = line.indexOf('=');
        pairs.append({line.left(equals < 0 ? line.size() : equals), equals < 0 ? QByteArray() : line.mid(equals + 1)});
    }
}

QByteArray AnswerFile::Body() const
{
    QByteArrayList encoded;
    // The order matters: "{{b/c}}" first becomes "b%2Fc", then "b%252Fc", so one decoding by the
    // client leaves the inner text still encoded.
    for (const auto& [key, value] : pairs)
        encoded.append(key.toPercentEncoding() + '=' + ExpandEncodedParts(Unescape(value)).toPercentEncoding());
    return encoded.join('&');
}

QByteArray AnswerFile::Unescape(const QByteArray& value)
{
    QByteArray result;
    for (qsizetype index = 0; index < value.size(); ++index) {
        if (value[index] == '\\' && value.mid(index + 1, 1) == "\\") {
            result.append('\\');
            ++index;
        } else if (value[index] == '\\' && value.mid(index + 1, 1) == "x" && index + 3 < value.size()) {
            result.append(QByteArray::fromHex(value.mid(index + 2, 2)));
            // With the loop's own step this passes all four characters of "\x41". An escape cut
            // short at the end of the value is copied as it stands.
            index += 3;
        } else {
            result.append(value[index]);
        }
    }
    return result;
}

QByteArray AnswerFile::ExpandEncodedParts(const QByteArray& value)
{
    QByteArray result;
    qsizetype position = 0;
    while (true) {
        const qsizetype open = value.indexOf("{{", position);
        const qsizetype close = open < 0 ? -1 : value.indexOf("}}", open + 2);
        // A "{{" that is never closed is ordinary text; the return below copies it with the rest.
        if (close < 0)
            break;
        result += value.mid(position, open - position) + value.mid(open + 2, close - open - 2).toPercentEncoding();
        position = close + 2;
    }
    return result + value.mid(position);
}
