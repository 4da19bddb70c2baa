// SPDX-License-Identifier: MIT

#include "ToolInstaller.h"

#include "ArchiveMember.h"
#include "ReleaseFetch.h"
#include "Sha256Sums.h"

#include "Host/Framework/WorkerThreads.h"

#include <QDateTime>
#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QNetworkAccessManager>
#include <QTemporaryFile>

#include <atomic>
#include <cstdio>
#include <sys/stat.h>
#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Installs one tool as a chain of callbacks run by the event loop. Start asks for the latest
// release, OnLatest compares its tag with the record and takes one of two ways to an expected
// SHA-256, and both lead to FetchAsset and OnAsset, where the download must match it. A plain
// program is then placed directly, an archive's program only after a worker thread has unpacked
// it. Success, failure and cancel all end in Finish, which drops the run's files in Work and emits
// Ended, so no step may touch work after it.
const QLatin1StringView SumsName{"SHA2-256SUMS"};
const QLatin1StringView SignatureName{"SHA2-256SUMS.sig"};
const QLatin1StringView ArchiveSumSuffix{".sha256sum"};
// The one program in Deno's archive.
const QLatin1StringView DenoMember{"deno"};

} // namespace

// The program unpacked from an archive, with its SHA-256, or why it could not be.
struct Unpacked {
    // Stays empty when failure is set, as the extraction threw before it gave a hash.
    QByteArray sha256;
    std::optional<ToolException> failure;
};

// What a run downloaded beside the tool; whatever is still here when the run ends goes. An unpacking
// that runs on when the run has ended removes its own file (abandoned).
struct ToolInstaller::Work {
    QByteArray sums;
    std::unique_ptr<QTemporaryFile> asset;
    // Empty until Unpack names the file, so a run without an archive has nothing to remove here.
    QString unpacked;
    // Shared with the worker, which may still read the flag after this Work is gone.
    std::shared_ptr<std::atomic<bool>> abandoned = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QFutureWatcher<Unpacked>> unpacking;

    // The flag is raised before the file is removed. A worker still extracting sees it afterwards
    // and removes its own file; one that checked earlier had already finished writing, so the
    // removal here finds the whole file. After a successful Place the name no longer exists and
    // the removal does nothing.
    ~Work()
    {
        *abandoned = true;
        unpacking.reset();
        if (!unpacked.isEmpty())
            QFile::remove(unpacked);
    }
};

ToolInstaller::ToolInstaller(ToolRelease tool, ToolsFolder tools, ReleaseSite releases, QByteArray signingKey,
                             QObject* parent)
    : QObject(parent)
    , release(std::move(tool))
    , folder(std::move(tools))
    , site(std::move(releases))
    , signature(std::move(signingKey))
    , manager(new QNetworkAccessManager(this))
    , stallMilliseconds(ReleaseFetch::StallMilliseconds)
{
}

// Defined here because the unique_ptr members need Work and ReleaseFetch as complete types. The
// members go before QObject deletes its children, so fetch is gone before the manager it uses.
ToolInstaller::~ToolInstaller() = default;

// An object serves one run: nothing sets ended or cancelled back.
void ToolInstaller::Start()
{
    work = std::make_unique<Work>();
    fetch = std::make_unique<ReleaseFetch>(manager);
    fetch->SetStallTimeout(stallMilliseconds);
    connect(fetch.get(), &ReleaseFetch::Progress, this, &ToolInstaller::Progress);
    try {
        if (release.Asset.isEmpty())
            throw ToolException(ToolException::Step::Machine, release.Unavailable);
        folder.Prepare();
    } catch (const ToolException& failure) {
        // Queued, so that a failure found before the first request still reaches the caller
        // through the event loop, after Start has returned.
        QMetaObject::invokeMethod(
            this, [this, failure] { Finish(Outcome::Failed, failure); }, Qt::QueuedConnection);
        return;
    }
    fetch->FetchRedirect(site.Latest(release.Repository), [this](const std::optional<ToolException>& failure) {
        if (!Failing(failure))
            OnLatest();
    });
}

void ToolInstaller::Cancel()
{
    // Kept as a flag too, because during unpacking there is no download left to stop: the
    // extraction runs to its end, and its finished handler then reads the flag and drops the
    // result, even a good one.
    cancelled = true;
    if (fetch && !ended)
        fetch->Cancel();
}

// Ends the run when a request failed. A callback that gets true must return at once, as Finish has
// already reset work.
bool ToolInstaller::Failing(const std::optional<ToolException>& failure)
{
    if (failure)
        Finish(Outcome::Failed, failure);
    return failure.has_value();
}

// Uses the tag that OnLatest stored, so the checksums and the file come from the same release even
// if a newer one appears during the run.
QString ToolInstaller::FileAddress(const QString& name) const
{
    return site.File(release.Repository, tag, name).toString();
}

void ToolInstaller::OnLatest()
{
    tag = ReleaseSite::TagOf(fetch->Target());
    if (tag.isEmpty()) {
        Finish(Outcome::Failed, ToolException(ToolException::Step::Network,
                                              tr("The release page of %1 named no release.").arg(release.Name)));
        return;
    }
    // The tag itself is kept for the addresses, the version for comparing and recording: "v2.9.10"
    // stays in the address while "2.9.10" is matched with the record. It is set before the
    // comparison, so NewestVersion also answers after UpToDate.
    newestVersion = ToolRelease::VersionOfTag(tag);
    std::optional<ToolRecord> record = folder.Record(release.Name);
    // A matching record is not enough: a tool that was deleted, or that Runnable refuses for its
    // owner or mode, is downloaded again. Otherwise only the time of the check is renewed.
    if (record && record->Version == newestVersion && folder.Runnable(release.Name)) {
        record->Checked = QDateTime::currentDateTimeUtc();
        try {
            record->Save(folder.RecordOf(release.Name));
        } catch (const ToolException& failure) {
            Finish(Outcome::Failed, failure);
            return;
        }
        Finish(Outcome::UpToDate);
        return;
    }
    if (release.Check == ToolRelease::Proof::SignedSums)
        FetchSignedSums();
    else
        FetchArchiveSum();
}

void ToolInstaller::FetchSignedSums()
{
    fetch->FetchText(QUrl(FileAddress(SumsName)), [this](const std::optional<ToolException>& failure) {
        if (Failing(failure))
            return;
        // Copied, because the next request uses the same fetch and its Bytes will then be the
        // signature.
        work->sums = fetch->Bytes();
        fetch->FetchText(QUrl(FileAddress(SignatureName)), [this](const std::optional<ToolException>& sigFailure) {
            if (Failing(sigFailure))
                return;
            // The signature is required before the list is searched, so no checksum is taken from
            // a list that failed it.
            try {
                signature.Require(work->sums, fetch->Bytes(), folder.Path());
            } catch (const ToolException& bad) {
                Finish(Outcome::Failed, bad);
                return;
            }
            const std::optional<QByteArray> listed = Sha256Sums::Of(work->sums, release.Asset);
            if (!listed) {
                Finish(Outcome::Failed, ToolException(ToolException::Step::Checksum,
                                                      tr("The release's signed list of checksums does not list \"%1\".")
                                                          .arg(release.Asset)));
                return;
            }
            expectedSha256 = *listed;
            FetchAsset();
        });
    });
}

void ToolInstaller::FetchArchiveSum()
{
    // The checksum's name is the archive's with a suffix, such as
    // "deno-x86_64-unknown-linux-gnu.zip.sha256sum".
    fetch->FetchText(QUrl(FileAddress(release.Asset + ArchiveSumSuffix)), [this](const std::optional<ToolException>&
                                                                                     failure) {
        if (Failing(failure))
            return;
        const std::optional<QByteArray> listed = Sha256Sums::Of(fetch->Bytes(), release.Asset);
        if (!listed) {
            Finish(Outcome::Failed,
                   ToolException(ToolException::Step::Checksum,
                                 tr("The release's checksum file of \"%1\" holds no checksum.").arg(release.Asset)));
            return;
        }
        expectedSha256 = *listed;
        FetchAsset();
    });
}

void ToolInstaller::FetchAsset()
{
    // Beside the tool, so that the rename stays on one file system; hidden, as it is no tool yet.
    work->asset = std::make_unique<QTemporaryFile>(folder.Tool(u'.' + release.Asset + QStringLiteral("-XXXXXX.part")));
    if (!work->asset->open()) {
        // The message gives the template, as a temporary file has no name until it is opened.
        Finish(Outcome::Failed, ToolException(ToolException::Step::Disk,
                                              tr("\"%1\" could not be written: %2")
                                                  .arg(work->asset->fileTemplate(), work->asset->errorString())));
        return;
    }
    fetch->FetchFile(QUrl(FileAddress(release.Asset)), work->asset.get(),
                     [this](const std::optional<ToolException>& failure) {
                         if (!Failing(failure))
                             OnAsset();
                     });
}

void ToolInstaller::OnAsset()
{
    // Compared before the file is unpacked, made executable or renamed; on a mismatch Finish
    // deletes it with work.
    if (fetch->Sha256() != expectedSha256) {
        Finish(Outcome::Failed,
               ToolException(ToolException::Step::Checksum,
                             tr("The downloaded \"%1\" does not match its release's checksum: it is damaged or "
                                "incomplete, and it was deleted.")
                                 .arg(release.Asset)));
        return;
    }
    // Writes out what is still buffered, so that the file is whole on disk when it is unpacked or
    // renamed by name.
    work->asset->close();
    if (release.Check == ToolRelease::Proof::ArchiveSum) {
        Unpack();
        return;
    }
    try {
        Place(work->asset->fileName(), fetch->Sha256());
    } catch (const ToolException& failure) {
        Finish(Outcome::Failed, failure);
        return;
    }
    Finish(Outcome::Installed);
}

// A program of about 100 MB is unpacked and hashed beside the windows, not in their way.
void ToolInstaller::Unpack()
{
    const QString archive = work->asset->fileName();
    const QString unpacked = archive + QStringLiteral(".unpacked");
    work->unpacked = unpacked;
    auto promise = std::make_shared<QPromise<Unpacked>>();
    work->unpacking = std::make_unique<QFutureWatcher<Unpacked>>();
    connect(work->unpacking.get(), &QFutureWatcherBase::finished, this, [this] {
        // A copy, because Finish destroys the watcher that holds the future.
        const Unpacked result = work->unpacking->result();
        if (cancelled) {
            Finish(Outcome::Failed, ToolException(ToolException::Step::Cancelled, tr("The download was cancelled.")));
            return;
        }
        if (result.failure) {
            Finish(Outcome::Failed, result.failure);
            return;
        }
        try {
            Place(work->unpacked, result.sha256);
        } catch (const ToolException& failure) {
            Finish(Outcome::Failed, failure);
            return;
        }
        Finish(Outcome::Installed);
    });
    // Set only after the handler is connected, so that a quick worker's finished signal cannot be
    // missed.
    work->unpacking->setFuture(promise->future());
    promise->start();
    // The worker captures copies and shared pointers but not this, as it may still be running when
    // the installer is gone. A ToolException travels back inside the result.
    Framework::Threading::WorkerThreads::Start([archive, unpacked, promise, abandoned = work->abandoned] {
        Unpacked result;
        try {
            result.sha256 = ArchiveMember::Extract(archive, DenoMember, unpacked);
        } catch (const ToolException& failure) {
            result.failure = failure;
        }
        if (*abandoned)
            QFile::remove(unpacked);
        promise->addResult(result);
        promise->finish();
    });
}

void ToolInstaller::Place(const QString& verifiedFile, const QByteArray& sha256)
{
    const QString tool = folder.Tool(release.Name);
    // The temporary file gets mode 0700 first, since Runnable accepts only a file its owner may
    // execute. The rename then replaces an old tool in one step, so nobody finds a half-written
    // program under its name.
    if (::chmod(QFile::encodeName(verifiedFile).constData(), S_IRWXU) != 0
        || std::rename(QFile::encodeName(verifiedFile).constData(), QFile::encodeName(tool).constData()) != 0)
        throw ToolException(ToolException::Step::Disk, tr("\"%1\" could not be put in place.").arg(tool));
    // Recorded only after the rename, so a failed rename leaves the old record beside the old
    // tool. For an archive, sha256 is that of the unpacked program, not of the archive.
    ToolRecord record{newestVersion, FileAddress(release.Asset), sha256, QDateTime::currentDateTimeUtc()};
    record.Save(folder.RecordOf(release.Name));
}

void ToolInstaller::Finish(Outcome result, std::optional<ToolException> failure)
{
    if (ended)
        return;
    ended = true;
    outcome = result;
    error = std::move(failure);
    // Before Ended, so that the temporary files are already dropped when a slot looks at the
    // folder or the result.
    work.reset();
    emit Ended();
}

} // namespace Quintrel::VideoDownload::Core
