// SPDX-License-Identifier: MIT

#include "HttpUtility.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

namespace Quintrel::Web {

namespace {

int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// The escape's byte value, or -1 when the two characters after position are not hex digits.
int EscapedByteAt(const QByteArray& bytes, qsizetype position)
{
    if (position + 2 >= bytes.size())
        return -1;
    const int high = HexDigitValue(bytes[position + 1]);
    const int low = HexDigitValue(bytes[position + 2]);
    if (high < 0 || low < 0)
        return -1;
    return high * 16 + low;
}

} // namespace

NameValueCollection HttpUtility::ParseQuery(const QString& query)
{
    QStringView rest(query);
    if (rest.startsWith(u'?'))
        rest = rest.mid(1);

    NameValueCollection collection;
    for (const QStringView pair : rest.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            collection.Add(UrlDecode(pair.toString()), QString());
        else
            collection.Add(UrlDecode(pair.left(equals).toString()), UrlDecode(pair.mid(equals + 1).toString()));
    }
    return collection;
}

QString HttpUtility::UrlDecode(const QString& text)
{
    // Decoding works on bytes so that a run of escapes forms one UTF-8 sequence (%C3%A9 is one é).
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype position = 0; position < bytes.size(); ++position) {
        const char byte = bytes[position];
        const int escaped = byte == '%' ? EscapedByteAt(bytes, position) : -1;
        if (escaped >= 0) {
            decoded.append(static_cast<char>(escaped));
            position += 2;
        } else {
            decoded.append(byte == '+' ? ' ' : byte);
        }
    }
    return QString::fromUtf8(decoded);
}

} // namespace Quintrel::Web
