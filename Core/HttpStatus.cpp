// SPDX-License-Identifier: MIT

#include "HttpStatus.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Quintrel::VideoDownload::Core {

// Reads the status from the reply's attributes. IsFailure and Describe both go through Code, which
// keeps "no answer yet" apart from a number.
std::optional<int> HttpStatus::Code(const QNetworkReply& reply)
{
    const QVariant code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid())
        return std::nullopt;
    return code.toInt();
}

bool HttpStatus::IsFailure(const QNetworkReply& reply)
{
    const std::optional<int> code = Code(reply);
    // A reply without a status is no failure here, whatever its network error; a final 302 or 304
    // is one.
    return code && (*code < 200 || *code > 299);
}

QString HttpStatus::Describe(const QNetworkReply& reply)
{
    const QString phrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString code = QString::number(Code(reply).value_or(0));
    // HTTP/2 answers carry no reason phrase, so the brackets are left out.
    if (phrase.isEmpty())
        return QCoreApplication::translate("HttpStatus", "HTTP status %1").arg(code);
    return QCoreApplication::translate("HttpStatus", "HTTP status %1 (%2)").arg(code, phrase);
}

} // namespace Quintrel::VideoDownload::Core
