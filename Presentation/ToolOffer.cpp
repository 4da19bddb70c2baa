// SPDX-License-Identifier: MIT

#include "ToolOffer.h"

#include "Properties/Settings.h"
#include "ToolDownloadWindow.h"
#include "YtDlpInstallation.h"

#include "Core/Tools/LatestVersion.h"
#include "Core/Tools/ToolException.h"
#include "Core/Tools/ToolNeed.h"
#include "Core/Tools/ToolSizes.h"

#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <utility>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Decides whether to offer the download of the tools, asks the user and carries it out for a
// caller that needs a yt-dlp. Consider is the main path: Core::ToolNeed names the releases needed,
// Ask puts the question, ToolDownloadWindow fetches them after a yes, and yt-dlp is then looked up
// afresh. Two flags that live as long as the process, one for the offer and one for the release
// page, hold each to a single time until AskAgain clears them.
bool& Asked()
{
    static bool asked = false;
    return asked;
}

// Kept apart from Asked because the page can be asked without an offer following: when it names
// nothing newer and no tool is needed, a later need in the same run can still be offered.
bool& PageAsked()
{
    static bool asked = false;
    return asked;
}

// A decimal megabyte, not 1,048,576 bytes: 38,400,000 bytes are shown as 38 MB.
constexpr double BytesPerMegabyte = 1e6;

} // namespace

// Clears only the flags of this run. A "Don't ask again" sits in the OfferTools setting and stays
// in force.
void ToolOffer::AskAgain()
{
    Asked() = false;
    PageAsked() = false;
}

std::optional<Core::YtDlpExecutable> ToolOffer::Consider(std::optional<Core::YtDlpExecutable> found, QWidget* owner,
                                                         const ToolSources& sources)
{
    Properties::Settings& settings = Properties::Settings::Default();
    if (Asked() || !settings.OfferTools())
        return found;
    const QDate today = QDate::currentDate();
    // Comes before the need is worked out, because whether a newer release exists is one of the
    // inputs of Core::ToolNeed::For.
    const std::optional<QString> newer = NewerOwnYtDlp(found, settings.YtDlpPath(), today, sources);
    const std::vector<Core::ToolRelease> needed = Core::ToolNeed::For(found, settings.YtDlpPath(), sources.Folder,
                                                                      today, sources.Nightly, newer.has_value());
    // Returns before Asked is set, so a call that needs nothing does not use up the run's one
    // offer.
    if (needed.empty())
        return found;
    // Set before any box opens: a modal box runs its own event loop, and a second call arriving
    // meanwhile returns at once instead of opening another.
    Asked() = true;
    // Without a yt-dlp this machine can run, a Deno alone would mend nothing: the user is told why.
    if (needed.front().Asset.isEmpty()) {
        QMessageBox::information(owner, tr("Get the tools"),
                                 Reason(found, needed, QString()) + QStringLiteral("\n\n")
                                     + needed.front().Unavailable);
        return found;
    }
    const Answer answer = Ask(found, needed, newer.value_or(QString()), sources, owner);
    // A plain No holds for this run through Asked; this answer is stored and holds for later runs
    // too.
    if (answer == Answer::DontAskAgain)
        settings.SetOfferTools(false);
    if (answer != Answer::Yes || !ToolDownloadWindow::Run(sources, needed, owner))
        return found;
    // The earlier look-up must be dropped first, or Found could answer with the yt-dlp from before
    // the download.
    YtDlpInstallation::Forget();
    return YtDlpInstallation::Found();
}

std::optional<QString> ToolOffer::NewerOwnYtDlp(const std::optional<Core::YtDlpExecutable>& found,
                                                const QString& configuredPath, const QDate& today,
                                                const ToolSources& sources)
{
    if (PageAsked() || !Core::ToolNeed::AsksReleasePage(found, configuredPath, today))
        return std::nullopt;
    // Set before the request, so an attempt that fails counts as the run's one as well. The guard
    // above returns without setting it when the page need not be asked.
    PageAsked() = true;
    try {
        std::optional<QString> newest = Core::LatestVersion::Of(Core::ToolRelease::YtDlp(sources.Nightly),
                                                                Core::ReleaseSite(sources.Site));
        // found is read without a test here, so AsksReleasePage may say yes only when there is a
        // yt-dlp.
        if (newest && Core::LatestVersion::IsNewer(*newest, found->Version()))
            return newest;
    } catch (const Core::ToolException&) {
        // A ToolReleases address that is no release site: the own yt-dlp goes on, the menu says why.
    }
    return std::nullopt;
}

ToolOffer::Answer ToolOffer::Ask(const std::optional<Core::YtDlpExecutable>& found,
                                 const std::vector<Core::ToolRelease>& needed, const QString& newerVersion,
                                 const ToolSources& sources, QWidget* owner)
{
    // The box opens with -1 as the size, so the question can be read and answered before the
    // release site has told any.
    QMessageBox box(QMessageBox::Question, tr("Get the tools"), Question(found, needed, -1, newerVersion),
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("toolOfferBox"));
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    QPushButton* never = box.addButton(tr("&Don't ask again"), QMessageBox::RejectRole);
    never->setObjectName(QStringLiteral("dontAskAgainButton"));
    box.setDefaultButton(yes);
    std::unique_ptr<Core::ToolSizes> sizes;
    try {
        sizes = std::make_unique<Core::ToolSizes>(needed, Core::ReleaseSite(sources.Site));
        // Rebuilds the whole text once the sizes are in. The captured references stay good because
        // exec below blocks until the box is answered, and sizes, declared after box, is destroyed
        // before it.
        QObject::connect(sizes.get(), &Core::ToolSizes::Ended, &box, [&box, &found, &needed, &sizes, &newerVersion] {
            box.setText(Question(found, needed, sizes->Total(), newerVersion));
        });
        sizes->Start();
    } catch (const Core::ToolException&) {
        // A ToolReleases address that is no release site: the download says so, if the user wants it.
    }
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == never ? Answer::DontAskAgain : Answer::No;
}

QString ToolOffer::Question(const std::optional<Core::YtDlpExecutable>& found,
                            const std::vector<Core::ToolRelease>& needed, qint64 bytes, const QString& newerVersion)
{
    // The space belongs to the size, so the sentence reads well either way: -1 gives "official
    // release?" and 38,400,000 gives "official release (38 MB)?".
    const QString size = bytes < 0 ? QString()
                                   : u' '
                                         + tr("(%1 MB)").arg(
                                             QLocale().toString(static_cast<double>(bytes) / BytesPerMegabyte, 'f', 0));
    QString question;
    // Tested first, so when both tools are needed the question names both even if yt-dlp's part is
    // an update; Reason still tells of the newer version then.
    if (needed.size() > 1)
        question = tr("Get yt-dlp and Deno from their official releases%1?").arg(size);
    else if (!newerVersion.isEmpty())
        question = tr("Update yt-dlp from its official release%1?").arg(size);
    else if (needed.front().Name == QLatin1String("deno"))
        question = tr("Get Deno from its official release%1?").arg(size);
    else
        question = tr("Get yt-dlp from its official release%1?").arg(size);
    return Reason(found, needed, newerVersion) + QStringLiteral("\n\n") + question + QStringLiteral("\n\n")
           + tr("The program checks their signatures and checksums, keeps them in its own folder and can keep "
                "them up to date.");
}

// The order of the tests matters: after the first, found can be read, and after the third, only a
// missing Deno is left. needed must not be empty, which Consider has made sure of. For its message
// without a download Consider passes an empty version, so the second case is passed over there.
QString ToolOffer::Reason(const std::optional<Core::YtDlpExecutable>& found,
                          const std::vector<Core::ToolRelease>& needed, const QString& newerVersion)
{
    if (!found)
        return tr("No yt-dlp was found, and the video service is reached through yt-dlp.");
    if (!newerVersion.isEmpty())
        return tr("The program's yt-dlp (%1) is more than 90 days old, and a newer one (%2) is out.")
            .arg(found->Version(), newerVersion);
    if (needed.front().Name != QLatin1String("deno"))
        return tr("The yt-dlp found (%1) is too old for the video service.").arg(found->Version());
    return tr("yt-dlp needs a JavaScript runtime (Deno) for the video service, and none was found.");
}

} // namespace Quintrel::VideoDownload::Presentation
