// SPDX-License-Identifier: MIT

#include "VideoTitle.h"

#include <QRegularExpression>

namespace Quintrel::VideoDownload::Core {

namespace {

// Control and format characters: nothing a file name should hold, and nothing a reader sees.
const QRegularExpression& TitleCleanUpPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[\\p{Cc}\\p{Cf}]"));
    return pattern;
}

} // namespace

QString VideoTitle::Clean(const QString& title, const QString& fallback)
{
    QString cleaned = title;
    cleaned.remove(TitleCleanUpPattern());
    cleaned.replace(u'/', u'-').replace(u'\\', u'-');
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return fallback;
    return cleaned;
}

} // namespace Quintrel::VideoDownload::Core
