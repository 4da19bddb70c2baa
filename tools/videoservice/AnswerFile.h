// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The get_video_info answer for one video id, kept as a text file so that a new case is a new file.
//
// Each line is "key=value"; a line that begins with white space continues the value above it;
// blank lines and lines that begin with '#' are left out; the line "@never-answer" makes the
// service read the request and never answer it, and "@redirect ADDRESS" makes it answer with a
// redirect (302) to ADDRESS instead of the pairs. In a value, "\\" is a backslash, "\xHH" the byte
// HH, and "{{text}}" the text percent-encoded (how a stream address sits inside the stream map).
// The service percent-encodes every key and value once more, byte for byte, when it writes the
// answer.
class AnswerFile {
public:
    // None when the folder has no answer for the id. Ids are letters, digits, '-' and '_' only,
    // so that no id names a file outside the folder.
    static std::optional<AnswerFile> Load(const QString& folder, const QString& videoId);

    bool NeverAnswers() const { return neverAnswer; }
    // The address the answer redirects to, if it is a redirect.
    const std::optional<QByteArray>& RedirectTarget() const { return redirectTarget; }
    // The answer's body: the pairs as one query string.
    QByteArray Body() const;

private:
    void ReadLine(const QByteArray& line);
    static QByteArray Unescape(const QByteArray& value);
    static QByteArray ExpandEncodedParts(const QByteArray& value);

    QList<QPair<QByteArray, QByteArray>> pairs;
    bool neverAnswer = false;
    std::optional<QByteArray> redirectTarget;
};
