// SPDX-License-Identifier: MIT

#include "ResponseHead.h"

namespace Quintrel::VideoDownload::Core {

namespace {

bool IsFold(QByteArrayView line)
{
    return !line.isEmpty() && (line.front() == ' ' || line.front() == '\t');
}

} // namespace

ResponseHead::ResponseHead(qsizetype maximum)
    : maximumSize(maximum)
{
}

qsizetype ResponseHead::Take(QByteArrayView bytes)
{
    qsizetype taken = 0;
    while (state == State::Incomplete && taken < bytes.size()) {
        const QByteArrayView rest = bytes.sliced(taken);
        const qsizetype end = rest.indexOf('\n');
        const qsizetype length = end < 0 ? rest.size() : end + 1;
        // The line so far counts as it comes, so that a line without end is bounded too.
        const qsizetype allowed = maximumSize - size;
        if (length > allowed) {
            state = State::TooLarge;
            return taken + allowed;
        }
        size += length;
        taken += length;
        line += rest.first(length);
        if (end < 0)
            break;
        line.chop(line.endsWith("\r\n") ? 2 : 1);
        TakeLine(line);
        line.clear();
    }
    return taken;
}

void ResponseHead::TakeLine(QByteArrayView text)
{
    if (!statusTaken) {
        // A stray line end before the status line is tolerated, as the protocol allows.
        if (!text.isEmpty())
            TakeStatusLine(text);
        return;
    }
    if (text.isEmpty()) {
        state = State::Complete;
        return;
    }
    TakeHeaderLine(text);
}

void ResponseHead::TakeStatusLine(QByteArrayView text)
{
    statusTaken = true;
    // "HTTP/1.1 200 OK": the version, a three-digit code and an optional phrase.
    if (!text.startsWith("HTTP/1.") || text.size() < 12 || text[8] != ' ') {
        state = State::Malformed;
        return;
    }
    bool valid = false;
    const int code = text.sliced(9, 3).toInt(&valid);
    if (!valid || code < 100 || (text.size() > 12 && text[12] != ' ')) {
        state = State::Malformed;
        return;
    }
    status = code;
    reason = text.sliced(12).trimmed().toByteArray();
}

void ResponseHead::TakeHeaderLine(QByteArrayView text)
{
    if (IsFold(text)) {
        if (!headers.isEmpty())
            headers.last().second += ' ' + text.trimmed().toByteArray();
        return;
    }
    const qsizetype colon = text.indexOf(':');
    // A line without a name is no header; it is passed over, as browsers do.
    if (colon <= 0)
        return;
    headers.append({text.first(colon).trimmed().toByteArray(), text.sliced(colon + 1).trimmed().toByteArray()});
}

QByteArray ResponseHead::Value(QByteArrayView name) const
{
    QByteArray value;
    bool found = false;
    for (const auto& [headerName, headerValue] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            value += ", ";
        else
            value = QByteArray("");
        found = true;
        value += headerValue;
    }
    return value;
}

} // namespace Quintrel::VideoDownload::Core
