// SPDX-License-Identifier: MIT

#include "VideoInfo.h"

#include "Core/SynchronousHttpGet.h"
#include "VideoInfoException.h"
#include "VideoServiceTexts.h"
#include "VideoTitle.h"

#include "Host/Framework/HttpUtility.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace Quintrel::VideoDownload::Core {

namespace {

using Quintrel::Web::HttpUtility;
namespace Texts = VideoServiceTexts;

// An info answer is a few KiB; far more means something else answered.
constexpr qsizetype MaximumAnswerSize = qsizetype{4} * 1024 * 1024;
constexpr std::chrono::milliseconds InfoRequestTimeout{100'000};

// problem is source text marked with QT_TRANSLATE_NOOP, translated only here. Mark and lookup
// share the context "VideoInfo"; a text marked under another one would show up untranslated.
VideoInfoException EntryError(int number, const char* problem)
{
    return VideoInfoException(VideoInfo::tr("Entry %1 of the video service's stream list %2.")
                                  .arg(number)
                                  .arg(QCoreApplication::translate("VideoInfo", problem)));
}

// The stream's address, which must be an absolute http or https address: an answer from the
// network must never make the program read a local file or talk another protocol.
QUrl StreamAddress(const QString& decodedEntry, int number)
{
    QUrl address(decodedEntry, QUrl::TolerantMode);
    if (!address.isValid() || address.isRelative())
        throw EntryError(number, QT_TRANSLATE_NOOP("VideoInfo", "has no valid address"));
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw VideoInfoException(
            VideoInfo::tr(
                "Entry %1 of the video service's stream list points to a \"%2:\" address, not to a web address.")
                .arg(number)
                .arg(scheme));
    if (address.host().isEmpty())
        throw EntryError(number, QT_TRANSLATE_NOOP("VideoInfo", "has an address without a host"));
    return address;
}

// A decimal number from 0 to 255, white space around it allowed.
std::uint8_t FormatCode(const QUrl& address, int number)
{
    // The query is handed over still encoded: decoding it first would turn a "%26" inside a value
    // into a separating '&'.
    const std::optional<QString> value =
        HttpUtility::ParseQuery(address.query(QUrl::FullyEncoded)).Get(Texts::FormatCodeKey);
    if (!value)
        throw EntryError(number, QT_TRANSLATE_NOOP("VideoInfo", "has no format code"));
    const QString digits = value->trimmed();
    // toUInt alone would also take a sign, as in "+34", so the digits are checked first.
    const bool allDigits = !digits.isEmpty()
                           && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool parsed = false;
    const uint code = allDigits ? digits.toUInt(&parsed) : 0;
    // An empty or non-digit text leaves parsed false, and so does "99999999999", which overflows
    // toUInt. "256" parses, but the cast below would wrap it to 0.
    if (!parsed || code > 255)
        throw VideoInfoException(
            VideoInfo::tr("Entry %1 of the video service's stream list has the format code \"%2\", which is not a "
                          "number from 0 to 255.")
                .arg(number)
                .arg(*value));
    return static_cast<std::uint8_t>(code);
}

} // namespace

// The steps hand their results on through the object's fields, so their order is fixed:
// ReadVideoId sets the id that the request and the title's fallback use, and RequestInfo fills
// infoFields, which the last two steps read.
VideoInfo VideoInfo::Create(const QString& pageAddress, const Framework::Threading::CancellationToken& cancellation)
{
    VideoInfo info;
    info.pageAddress = pageAddress;
    info.ReadVideoId();
    info.RequestInfo(cancellation);
    info.ReadTitle();
    info.ReadStreamMap();
    return info;
}

std::vector<VideoStreamFormat> VideoInfo::Formats() const
{
    return formats;
}

std::vector<VideoStreamFormat> VideoInfo::AudioFormats() const
{
    std::vector<VideoStreamFormat> audio;
    // Type follows from the format code, and only 5, 6, 34 and 35 give Flash: of the codes 18, 34,
    // 5 the result holds 34, 5.
    std::copy_if(formats.begin(), formats.end(), std::back_inserter(audio),
                 [](const VideoStreamFormat& format) { return format.Type() == YouTubeVideoType::Flash; });
    return audio;
}

void VideoInfo::ReadVideoId()
{
    const QUrl address(pageAddress, QUrl::TolerantMode);
    if (!address.isValid() || address.isRelative())
        throw VideoInfoException(tr("\"%1\" is not a complete web address.").arg(pageAddress));
    // An address without "v" is no error here: VideoId stays empty and the request goes out with
    // an empty id.
    VideoId = HttpUtility::ParseQuery(address.query(QUrl::FullyEncoded)).Get(Texts::VideoIdKey);
}

void VideoInfo::RequestInfo(const Framework::Threading::CancellationToken& cancellation)
{
    // The template is ASCII and the id percent-encoded, so toLatin1 loses nothing. The answer has
    // the form of a query string, hence the same parser as for addresses.
    infoFields = HttpUtility::ParseQuery(HttpGetText(QUrl::fromEncoded(InfoRequestAddress().toLatin1()), cancellation));
}

QString VideoInfo::InfoRequestAddress() const
{
    // Encoded, so that an id such as "a&b" or "a#b" stays one value instead of cutting the request;
    // the letters, digits, '-' and '_' of real ids are left as they are.
    const QByteArray id = QUrl::toPercentEncoding(VideoId.value_or(QString()));
    return QString(InfoRequestTemplate).replace(QLatin1String("{0}"), QString::fromLatin1(id));
}

QString VideoInfo::HttpGetText(const QUrl& address, const Framework::Threading::CancellationToken& cancellation)
{
    // Invalid UTF-8 becomes replacement characters, not an error.
    return QString::fromUtf8(SynchronousHttpGet::Body(address, MaximumAnswerSize, InfoRequestTimeout, cancellation));
}

void VideoInfo::ReadTitle()
{
    const std::optional<QString> value = infoFields.Get(Texts::TitleKey);
    if (!value)
        throw VideoInfoException(MissingTitleMessage());
    // Only an absent title is an error. One that is empty, or empty once cleaned, is replaced by
    // the video id.
    title = VideoTitle::Clean(*value, VideoId.value_or(QString()));
}

QString VideoInfo::MissingTitleMessage() const
{
    // A video that cannot be had comes without a title, and with the service's reason, which is
    // written for the user.
    if (infoFields.Get(Texts::StatusKey) == QString(Texts::FailedStatus)) {
        QString reason = infoFields.Get(Texts::ReasonKey).value_or(QString()).trimmed();
        // A missing reason and a blank one both arrive here as empty text, and the general
        // sentence replaces them.
        if (!reason.isEmpty())
            return reason;
        return tr("The video service gives no information about this video.");
    }
    return tr("The video service's answer holds no title for this video.");
}

void VideoInfo::ReadStreamMap()
{
    const std::optional<QString> map = infoFields.Get(Texts::StreamMapKey);
    if (!map)
        throw VideoInfoException(tr("The video service's answer holds no list of streams for this video."));
    // An empty list, unlike a missing one, is accepted and leaves formats empty.
    if (map->isEmpty())
        return;
    // "itag=34&url=A&quality=x,url=B&quality=y" splits into "itag=34&", "A&quality=x," and
    // "B&quality=y", so the index of a piece is also its entry number. A map without "url=" gives
    // one piece and no entries.
    const QStringList pieces = map->split(StreamSeparator);
    // The text before the first separator is never an entry.
    for (qsizetype index = 1; index < pieces.size(); ++index)
        AddStreamEntry(pieces[index], static_cast<int>(index));
}

void VideoInfo::AddStreamEntry(const QString& entry, int number)
{
    // A blank entry is skipped but keeps its number, so later messages still count places in the
    // map.
    if (entry.trimmed().isEmpty())
        return;
    const qsizetype marker = entry.indexOf(QualityMarker, 0, Qt::CaseInsensitive);
    if (marker < 0)
        throw EntryError(number, QT_TRANSLATE_NOOP("VideoInfo", "has no quality"));
    QString text = entry.left(marker);
    // Done before decoding, so that only a literal "sig=" is renamed and not an encoded "sig%3D"
    // within the address.
    text.replace(Texts::SignatureFragment, Texts::SignatureReplacement);
    // The second pass resolves escapes that were themselves escaped: "%253D" becomes "%3D", then
    // '='.
    const QUrl address = StreamAddress(HttpUtility::UrlDecode(HttpUtility::UrlDecode(text)), number);
    // FormatCode runs before anything is added, so an entry with a bad code never reaches formats.
    formats.emplace_back(address.toString(QUrl::FullyEncoded), FormatCode(address, number));
}

} // namespace Quintrel::VideoDownload::Core
