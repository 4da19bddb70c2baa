// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace Quintrel::VideoDownload::Core {

// Takes a body sent in chunks ("Transfer-Encoding: chunked") apart as it arrives. The lines
// around the data (sizes, extensions, trailers) are held to a size, as the head is.
class ChunkedBody {
public:
    explicit ChunkedBody(qsizetype maximumLineSize);

    // Takes bytes up to the end of the body, appends their data to data and returns how many it
    // took.
    qsizetype Take(QByteArrayView bytes, QByteArray& data);

    bool Complete() const { return state == State::Done; }
    // The body breaks the rules of the encoding, or a line of it is too long; nothing more is taken.
    bool Malformed() const { return state == State::Broken; }

private:
    enum class State { Size, Data, DataEnd, Trailer, Done, Broken };

    qsizetype TakeLine(QByteArrayView bytes);
    void TakeSizeLine();
    void TakeDataEnd();

    qsizetype maximumLineSize;
    State state = State::Size;
    QByteArray line;
    qint64 remaining = 0;
};

} // namespace Quintrel::VideoDownload::Core
