// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace Quintrel::VideoDownload::Core {

// The status line and the header lines of one HTTP/1.x answer, taken in as they arrive and held
// to a size: a server that sends headers without end fills no more than that.
class ResponseHead {
public:
    enum class State {
        // More lines are to come.
        Incomplete,
        // The empty line after the headers has come; what follows it is the body.
        Complete,
        // The lines so far are larger than allowed; no more are taken.
        TooLarge,
        // The first line is no HTTP/1.x status line.
        Malformed,
    };

    explicit ResponseHead(qsizetype maximumSize);

    // Takes bytes up to the end of the head and returns how many it took.
    qsizetype Take(QByteArrayView bytes);

    State Progress() const { return state; }
    int Status() const { return status; }
    const QByteArray& Reason() const { return reason; }
    // The headers in their order, each value without the white space around it; a line that folds
    // onto the one before it belongs to that header.
    const QList<QPair<QByteArray, QByteArray>>& Headers() const { return headers; }
    // The values of every header of that name, case-insensitively, joined by ", "; null when none.
    QByteArray Value(QByteArrayView name) const;

private:
    void TakeLine(QByteArrayView line);
    void TakeStatusLine(QByteArrayView line);
    void TakeHeaderLine(QByteArrayView line);

    qsizetype maximumSize;
    qsizetype size = 0;
    State state = State::Incomplete;
    bool statusTaken = false;
    QByteArray line;
    int status = 0;
    QByteArray reason;
    QList<QPair<QByteArray, QByteArray>> headers;
};

} // namespace Quintrel::VideoDownload::Core
