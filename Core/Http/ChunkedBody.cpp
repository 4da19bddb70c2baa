// SPDX-License-Identifier: MIT

#include "ChunkedBody.h"

#include <algorithm>
#include <cctype>

namespace Quintrel::VideoDownload::Core {

ChunkedBody::ChunkedBody(qsizetype maximumLine)
    : maximumLineSize(maximumLine)
{
}

// A chunk or a line may be cut anywhere between two calls: state, line and remaining carry over
// what was begun. "5\r\nhello\r\n0\r\n\r\n" passes through Size, Data, DataEnd, Size, Trailer and
// Done. Bytes after the end are not taken, so the result may be less than the size of bytes.
qsizetype ChunkedBody::Take(QByteArrayView bytes, QByteArray& data)
{
    qsizetype taken = 0;
    while (taken < bytes.size() && state != State::Done && state != State::Broken) {
        const QByteArrayView rest = bytes.sliced(taken);
        if (state == State::Data) {
            const auto length = static_cast<qsizetype>(std::min<qint64>(remaining, rest.size()));
            data.append(rest.first(length));
            remaining -= length;
            taken += length;
            if (remaining == 0)
                state = State::DataEnd;
            continue;
        }
        taken += TakeLine(rest);
    }
    return taken;
}

// The lines are those of a chunk's size, the end of a chunk's data, and the trailers.
qsizetype ChunkedBody::TakeLine(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype length = end < 0 ? bytes.size() : end + 1;
    // Counts the part kept from earlier calls and the line end too, and comes before the append,
    // so line never grows past the limit.
    if (line.size() + length > maximumLineSize) {
        state = State::Broken;
        return length;
    }
    line += bytes.first(length);
    if (end < 0)
        return length;
    // A bare "\n" ends a line as well as "\r\n".
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    if (state == State::Size)
        TakeSizeLine();
    else if (state == State::DataEnd)
        TakeDataEnd();
    else if (line.isEmpty())
        state = State::Done;
    line.clear();
    return length;
}

void ChunkedBody::TakeSizeLine()
{
    // "1a2b;name=value": the size in hex digits, then extensions, which nobody needs.
    const qsizetype extensions = line.indexOf(';');
    const QByteArray digits = (extensions < 0 ? line : line.first(extensions)).trimmed();
    // The check of each digit keeps out signs and a "0x", which toLongLong() may accept; 15 hex
    // digits are 60 bits, so the size always fits a qint64.
    bool valid = !digits.isEmpty() && digits.size() <= 15 && std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c));
    });
    remaining = valid ? digits.toLongLong(&valid, 16) : 0;
    if (!valid) {
        state = State::Broken;
        return;
    }
    // A chunk of size 0 is the last one: no data follows it, only trailers up to an empty line.
    state = remaining == 0 ? State::Trailer : State::Data;
}

void ChunkedBody::TakeDataEnd()
{
    // A chunk with more data than its size said leaves the surplus in this line, which breaks the
    // body.
    state = line.isEmpty() ? State::Size : State::Broken;
}

} // namespace Quintrel::VideoDownload::Core
