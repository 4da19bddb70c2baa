// SPDX-License-Identifier: MIT

#include "ResumableAnswer.h"

#include "HttpStatus.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <optional>

namespace Quintrel::VideoDownload::Core {

namespace {

constexpr int PartialContent = 206;

struct ContentRange {
    qint64 first = -1;
    qint64 last = -1;
    qint64 complete = -1;
};

// "bytes FIRST-LAST/COMPLETE"; an unknown complete length ("*") resumes nothing.
std::optional<ContentRange> ParseContentRange(const QByteArray& value)
{
    static const QRegularExpression form(QStringLiteral("^bytes (\\d{1,18})-(\\d{1,18})/(\\d{1,18})$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(value.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    return ContentRange{match.captured(1).toLongLong(), match.captured(2).toLongLong(), match.captured(3).toLongLong()};
}

} // namespace

ResumableAnswer ResumableAnswer::Of(const QNetworkReply& reply)
{
    ResumableAnswer answer;
    answer.acceptsRanges = reply.rawHeader("Accept-Ranges").trimmed().toLower() == "bytes";
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    answer.length = length.isValid() ? length.toLongLong() : -1;
    answer.entityTag = reply.rawHeader("ETag");
    answer.lastModified = reply.rawHeader("Last-Modified");
    return answer;
}

void ResumableAnswer::AskForRest(QNetworkRequest& request, qint64 offset) const
{
    request.setRawHeader("Range", "bytes=" + QByteArray::number(offset) + '-');
    // A weak tag may not be used for a range; the date then stands for the file.
    if (!entityTag.isEmpty() && !entityTag.startsWith("W/"))
        request.setRawHeader("If-Range", entityTag);
    else if (!lastModified.isEmpty())
        request.setRawHeader("If-Range", lastModified);
}

bool ResumableAnswer::ContinuesAt(const QNetworkReply& reply, qint64 offset) const
{
    if (HttpStatus::Code(reply) != PartialContent)
        return false;
    const std::optional<ContentRange> range = ParseContentRange(reply.rawHeader("Content-Range"));
    // A server that ignored If-Range sends another file's bytes; its tag or date gives it away.
    return range && range->first == offset && range->last == length - 1 && range->complete == length
           && reply.rawHeader("ETag") == entityTag && reply.rawHeader("Last-Modified") == lastModified;
}

} // namespace Quintrel::VideoDownload::Core
