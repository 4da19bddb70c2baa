// SPDX-License-Identifier: MIT

#include "ProposedFileName.h"

#include "Core/Sources/Classic/VideoServiceTexts.h"
#include "Host/Framework/HttpUtility.h"
#include "Host/Platform/SaveFileDialog.h"

#include <QFile>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace Quintrel::VideoDownload::Presentation {

namespace {

qsizetype NameBytes(QStringView name)
{
    return QFile::encodeName(name.toString()).size();
}

} // namespace

QString ProposedFileName::For(const QString& title, const QString& pageAddress, const QString& fallback,
                              const QString& extension)
{
    QString name = title.isEmpty() ? fallback : title;
    if (IsSpecial(name)) {
        const QString videoId = VideoIdOf(pageAddress);
        name = IsSpecial(videoId) ? fallback : videoId;
    }
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    const qsizetype room = Platform::SaveFileDialog::LongestName - NameBytes(suffix);
    QString cut = CutToFit(name, room);
    // A first character longer than a whole name leaves nothing, and ".mp4" alone is a hidden file.
    if (cut.isEmpty()) {
        const QString videoId = VideoIdOf(pageAddress);
        cut = CutToFit(IsSpecial(videoId) ? fallback : videoId, room);
    }
    return cut + suffix;
}

// A leading dot hides the file, and Qt's dialog reads a leading '~' as a home folder.
bool ProposedFileName::IsSpecial(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('.')) || trimmed.startsWith(QLatin1Char('~'))
           || trimmed.contains(QLatin1Char('/'));
}

QString ProposedFileName::VideoIdOf(const QString& pageAddress)
{
    const QUrl address(pageAddress, QUrl::TolerantMode);
    return Web::HttpUtility::ParseQuery(address.query(QUrl::FullyEncoded))
        .Get(Core::VideoServiceTexts::VideoIdKey)
        .value_or(QString());
}

QString ProposedFileName::CutToFit(const QString& name, qsizetype bytes)
{
    if (NameBytes(name) <= bytes)
        return name;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    qsizetype fits = 0;
    qsizetype used = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        used += NameBytes(QStringView(name).mid(fits, next - fits));
        if (used > bytes)
            break;
        fits = next;
    }
    // A blank at the cut would stand before the extension.
    QString cut = name.left(fits);
    while (!cut.isEmpty() && cut.back().isSpace())
        cut.chop(1);
    return cut;
}

} // namespace Quintrel::VideoDownload::Presentation
