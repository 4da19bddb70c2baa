// SPDX-License-Identifier: MIT

#include "ReleaseSite.h"

#include "ToolException.h"

#include <QHostAddress>

namespace Quintrel::VideoDownload::Core {

namespace {

// Builds the addresses of releases and decides which addresses may be contacted. The constructor
// accepts a base only if MayFetch does; Latest and File append their paths to it, and TagOf reads
// the tag back out of the address a release page redirects to. Tag and file name are
// percent-encoded here first, so that a slash within one does not split the path.
QString Encoded(const QString& segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

} // namespace

ReleaseSite::ReleaseSite(const QString& address)
    : base(QUrl(address.trimmed(), QUrl::StrictMode))
{
    // Latest and File replace only the path, so a query or fragment in the base would carry over
    // into their addresses.
    if (!MayFetch(base) || !base.query().isEmpty() || !base.fragment().isEmpty())
        throw ToolException(ToolException::Step::Network,
                            tr("\"%1\" cannot be the address of the tools' releases (ToolReleases): it must be an "
                               "https address, or http on this machine.")
                                .arg(address));
    QString path = base.path();
    // The slash is added when an address is built: a base path of "/mirror//" is kept as
    // "/mirror".
    while (path.endsWith(u'/'))
        path.chop(1);
    base.setPath(path);
}

bool ReleaseSite::MayFetch(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return false;
    if (address.scheme() == QLatin1String("https"))
        return true;
    if (address.scheme() != QLatin1String("http"))
        return false;
    // No name is looked up: a loopback IP address passes, while "localhost" is refused.
    const QHostAddress host(address.host());
    return host.isLoopback();
}

QUrl ReleaseSite::Latest(const QString& repository) const
{
    QUrl address = base;
    address.setPath(base.path() + u'/' + repository + QStringLiteral("/releases/latest"));
    return address;
}

QUrl ReleaseSite::File(const QString& repository, const QString& tag, const QString& name) const
{
    QUrl address = base;
    // TolerantMode keeps the percent codes made by Encoded; the default mode would encode their
    // percent signs again.
    address.setPath(base.path() + u'/' + repository + QStringLiteral("/releases/download/") + Encoded(tag) + u'/'
                        + Encoded(name),
                    QUrl::TolerantMode);
    return address;
}

QString ReleaseSite::TagOf(const QUrl& releasePage)
{
    const QString path = releasePage.path();
    const qsizetype at = path.lastIndexOf(QLatin1String("/releases/tag/"));
    if (at < 0)
        return QString();
    // sizeof gives 15 with the closing null, so the tag starts 14 characters after at.
    QString tag = path.mid(at + qsizetype(sizeof "/releases/tag/") - 1);
    // A tag is one path segment of letters, digits and a few marks: it becomes part of a file's address.
    for (const QChar c : tag) {
        // isLetterOrNumber accepts letters of other scripts, hence the bound at 127. A slash is
        // refused too, so a longer path yields no tag.
        if (c.unicode() > 127 || (!c.isLetterOrNumber() && c != u'.' && c != u'-' && c != u'_' && c != u'+'))
            return QString();
    }
    return tag;
}

} // namespace Quintrel::VideoDownload::Core
