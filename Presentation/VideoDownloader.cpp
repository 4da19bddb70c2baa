// SPDX-License-Identifier: MIT

#include "VideoDownloader.h"

#include "DownloadNotification.h"
#include "DownloadPanel.h"
#include "DownloadProgressWindow.h"
#include "DownloadTask.h"
#include "Properties/Settings.h"
#include "ProposedFileName.h"
#include "SaveFolder.h"
#include "StreamSource.h"
#include "ToolOffer.h"
#include "YtDlpInstallation.h"

#include "Core/Downloads/DownloadTexts.h"
#include "Core/Downloads/FileClaim.h"
#include "Core/Sources/AddressRefusedException.h"
#include "Core/Sources/Classic/ClassicAddress.h"
#include "Core/Sources/Classic/StreamFilterEntries.h"
#include "Core/Sources/SourceRegistry.h"
#include "Core/Sources/YtDlp/YtDlpTexts.h"
#include "Host/Forms/MessageDisplay.h"
#include "Host/Framework/UserCancelException.h"
#include "Host/Platform/Application.h"
#include "Host/Platform/MessageBox.h"
#include "Host/Platform/SaveFileDialog.h"
#include "Host/Widgets/WaitDialog.h"

#include <QDir>

#include <stdexcept>

namespace Quintrel::VideoDownload::Presentation {

using Core::DownloadProgressChangedEventArgs;
using Core::DownloadTexts;
using Framework::ComponentModel::UserCancelException;
using Platform::MessageBox;
using Platform::MessageBoxButtons;
using Platform::MessageBoxIcon;
using Windows::Forms::MessageDisplay;
using Windows::Forms::Widgets::WaitDialog;

// Carries one download from a pasted address to its end. Download runs the steps that need the
// user, then StartChosen claims the files and StartTransfer hands client and claim to a run, whose
// signals drive everything after that. The job reaches its task only through a weak pointer and
// must cope with it being gone. Failures before the run starts end in Attempt, Accept or
// FailToStart, later ones in OnRunEnded, which can go back to StartChosen with the same choices.
VideoDownloader::VideoDownloader() = default;

// Defined here because the header only declares FileClaim, and destroying the unique_ptr to it
// needs the complete type.
VideoDownloader::~VideoDownloader() = default;

const std::shared_ptr<QNetworkCookieJar>& VideoDownloader::SharedCookies()
{
    return DownloadManager::Instance().Cookies();
}

DownloadManager& VideoDownloader::ActiveTasks()
{
    return DownloadManager::Instance();
}

bool VideoDownloader::Download(QString address)
{
    // Forgets the target of an earlier call, so that UserFileName cannot name it.
    TargetPath.reset();
    if (address.trimmed().isEmpty()) {
        MessageDisplay::ShowMessage(DownloadTexts::NoAddress(), DownloadTexts::NoAddressCaption(), Owner());
        return false;
    }
    // The order matters: Accept and LoadVideoInfo both use the source chosen first, and Accept may
    // rewrite the address that LoadVideoInfo then looks up. The first step to fail ends the
    // request.
    if (!Attempt([this] { source = ChosenSource(); }) || !Accept(address)
        || !Attempt([this, &address] { LoadVideoInfo(address); }))
        return false;
    const int entry = ChooseTargetFile();
    // The user closed the save dialog without a choice, which needs no message.
    if (entry == 0)
        return false;
    chosenOffer = offers.OfEntry(entry);
    return StartChosen();
}

// The steps after the save dialog, which a try again repeats.
bool VideoDownloader::StartChosen()
{
    // Starts afresh, so that a try again does not go on from the figures of the failed transfer.
    progressDetail = ProgressDetail();
    try {
        // Checked before the claim is made, so that a target another download is writing is not
        // touched.
        RequireNoOtherDownloadWrites();
        claim = std::make_unique<Core::FileClaim>(*TargetPath, chosenOffer.Then);
        TempPath = claim->Download();
    } catch (...) {
        FailToStart(std::current_exception());
        return false;
    }
    return StartTransfer(chosenOffer);
}

// A step of the start request before the transfer: its failure is shown, the user's cancel is not.
bool VideoDownloader::Attempt(const std::function<void()>& step) const
{
    try {
        step();
    } catch (const UserCancelException&) {
        // Must stand before the general handler, which would show the cancel as an error.
        return false;
    } catch (...) {
        MessageDisplay::ShowError(std::current_exception(), Owner());
        return false;
    }
    return true;
}

std::shared_ptr<const Core::IStreamSource> VideoDownloader::ChosenSource() const
{
    // The lookup is passed as a function, so yt-dlp is searched for only if the source asks for
    // it. It runs within ChosenSource's caller, Attempt, which also deals with a cancelled search.
    const Core::SourceTools tools{[this] { return FoundYtDlp(); }, &YtDlpInstallation::NotFoundMessage,
                                  YtDlpLookupMilliseconds, Properties::Settings::Default().CookiesFromBrowser()};
    return Core::SourceRegistry::For(StreamSource::Chosen(), tools);
}

// Usually found long before, while the window opened; a yt-dlp that does not tell its version
// keeps the look-up going for seconds, which the user may wait for or cancel.
std::optional<Core::YtDlpExecutable> VideoDownloader::FoundYtDlp() const
{
    const QFuture<YtDlpInstallation::Result> lookup = YtDlpInstallation::Lookup();
    // Ready a moment before the future counts as finished.
    if (lookup.isResultReadyAt(0))
        return ToolOffer::Consider(lookup.result(), Owner());
    // The work only waits for the shared lookup and takes no cancellation token, so a cancel ends
    // the wait but not the search; a later request can still use its result.
    return ToolOffer::Consider(WaitDialog::Run([lookup] { return lookup.result(); }, Core::YtDlpTexts::FindCaption(),
                                               true, Owner()),
                               Owner());
}

bool VideoDownloader::Accept(QString& address) const
{
    try {
        // On success the caller's address becomes the form the source wants to look up.
        address = source->Accept(address);
    } catch (const Core::AddressRefusedException& refused) {
        MessageDisplay::ShowMessage(QString::fromUtf8(refused.what()), refused.Caption(), Owner());
        return false;
    }
    return true;
}

void VideoDownloader::Cancel()
{
    // Only asks the run to stop; the task and its window are dealt with when Ended arrives in
    // OnRunEnded. The pointer is null before a transfer starts and once the run is deleted.
    if (run)
        run->Cancel();
    Client = nullptr;
}

QString VideoDownloader::NormalizeAddress(QString address) const
{
    return Core::ClassicAddress::Normalize(std::move(address));
}

void VideoDownloader::LoadVideoInfo(const QString& address)
{
    // The token ends the request when the user cancels, instead of leaving it to run out.
    service = WaitDialog::Run(
        [lookUp = source, address](const Framework::Threading::CancellationToken& cancellation) {
            return lookUp->LookUp(address, cancellation);
        },
        source->WaitCaption(), true, Owner());
    title = service->Title();
    // Depends on AudioMode, which must therefore be set before Download is called.
    offers = service->Offers(AudioMode);
}

QString VideoDownloader::GetFormatFilter(std::uint8_t itag, bool audio)
{
    return Core::StreamFilterEntries::Entry(itag, audio);
}

std::vector<QString> VideoDownloader::FilesWritten() const
{
    // The claim moves into the run when the transfer starts, so the run is asked first. Before the
    // claim is made, and after the run is deleted, the list is empty.
    if (run)
        return run->FilesWritten();
    return claim ? claim->FilesWritten() : std::vector<QString>{};
}

void VideoDownloader::OnProgressChanged(const DownloadProgressChangedEventArgs& e)
{
    emit ProgressChanged(this, e);
}

QWidget* VideoDownloader::Owner() const
{
    // Without a panel, or once it is destroyed, dialogs and messages have no owner window.
    return Panel ? Panel->window() : nullptr;
}

int VideoDownloader::ChooseTargetFile()
{
    Platform::SaveFileDialog dialog;
    dialog.SetFilter(offers.Filter());
    dialog.SetDefaultExt(offers.DefaultExtension);
    dialog.SetFilterIndex(offers.PreselectedEntry());
    // Comes after the filter and its index are set, because the proposed name takes the extension
    // of the preselected entry.
    dialog.SetFileName(ProposedFileName::For(title, service->PageAddress(), DownloadTexts::DefaultFileName(AudioMode),
                                             dialog.FilterIndexExtension()));
    dialog.SetInitialDirectory(SaveFolder::Initial());
    dialog.SetNote(service->Notes().join(QLatin1Char('\n')));
    dialog.SetAddExtension(true);
    dialog.SetRestoreDirectory(true);
    // Entries count from 1, so 0 is free to mean cancelled. TargetPath and the remembered folder
    // change only after a confirmed choice.
    if (!dialog.ShowDialog(Owner()))
        return 0;
    TargetPath = dialog.FileName();
    SaveFolder::Remember(*TargetPath);
    return dialog.FilterIndex();
}

void VideoDownloader::RequireNoOtherDownloadWrites() const
{
    const std::shared_ptr<DownloadTask> other = ActiveTasks().Writing(*TargetPath);
    if (!other)
        return;
    const VideoDownloader& writer = *other->Downloader;
    // StartChosen catches this and shows it through FailToStart. The message names both files and
    // the other download's title.
    throw std::runtime_error(
        DownloadTexts::TargetInUse(UserFileName(), writer.title, writer.UserFileName()).toStdString());
}

bool VideoDownloader::StartTransfer(const Core::StreamOffer& offer)
{
    try {
        // The task and its window come first, so that the run's earliest reports already have a
        // place to go.
        AttachTask();
        std::unique_ptr<Core::TransferClient> client = service->StartTransfer(offer, TempPath, nullptr);
        // Noted before the client moves into the run. The job only watches it: the QPointer turns
        // null when the client is destroyed.
        Client = client.get();
        // From here on the run owns client and claim, and the job's own claim is null.
        Follow(new Core::DownloadRun(std::move(client), std::move(claim), offer.Then, &ActiveTasks()));
    } catch (...) {
        FailToStart(std::current_exception());
        return false;
    }
    return true;
}

void VideoDownloader::AttachTask()
{
    auto task = std::make_shared<DownloadTask>();
    // Needs a job that a shared_ptr already owns; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    task->Downloader = shared_from_this();
    // Weak on this side, since the task keeps the job: two strong pointers would keep each other
    // alive for good.
    downloadTask = task;
    auto* window = new DownloadProgressWindow();
    task->AttachWindow(window, Owner());
    window->SetHeader(DownloadTexts::ProgressHeader());
    window->SetCaption(DownloadTexts::TitlePrefix() + title);
    ActiveTasks().Add(task);
}

// The run's connections hold the job, so that a job whose window is gone still sees its download
// to the end; the end hands the run back to the event loop.
void VideoDownloader::Follow(Core::DownloadRun* started)
{
    run = started;
    const std::shared_ptr<VideoDownloader> self = shared_from_this();
    connect(started, &Core::DownloadRun::ProgressChanged, this,
            [self](const DownloadProgressChangedEventArgs& e) { self->OnTransferProgress(e); });
    connect(started, &Core::DownloadRun::StatusReported, this, [self](const QString& text) {
        if (const std::shared_ptr<DownloadTask> task = self->downloadTask.lock())
            task->ReportDetail(text);
    });
    connect(started, &Core::DownloadRun::StepChanged, this,
            [self](Core::DownloadRun::Step step) { self->OnStepChanged(step); });
    connect(started, &Core::DownloadRun::Ended, this, [self, started](const Core::DownloadResult& result) {
        // Not deleted at once, because the run is still emitting this very signal. Its later
        // deletion drops the connections and with them their hold on the job.
        started->deleteLater();
        self->OnRunEnded(result);
    });
}

void VideoDownloader::OnTransferProgress(const DownloadProgressChangedEventArgs& e)
{
    // Listeners of the job hear of the progress even when the task is gone.
    OnProgressChanged(e);
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (!task)
        return;
    task->ReportProgress(e.ProgressPercentage());
    // The percentage is passed on each time, the detail text only when Update returns one.
    if (const std::optional<QString> detail = progressDetail.Update(e.BytesReceived(), e.TotalBytesToReceive()))
        task->ReportDetail(*detail);
}

void VideoDownloader::OnStepChanged(Core::DownloadRun::Step step)
{
    if (step != Core::DownloadRun::Step::TakingAudioOut)
        return;
    // The transfer is over at this step, so there is no client left to reach.
    Client = nullptr;
    if (const std::shared_ptr<DownloadTask> task = downloadTask.lock())
        task->ReportDetail(DownloadTexts::TakingAudioOut());
}

// By the time the end is told, the download's files that are not its result are gone, and a
// failed download's window is closed, so that the message never stands beside a window or a file
// that says otherwise.
// The desktop hears of an end the user may not see: one whose window is not the active one.
void VideoDownloader::OnRunEnded(const Core::DownloadResult& result)
{
    // Comes before any message: while a box is open the task no longer counts as running, and a
    // try again does not find its own old task writing the target.
    RemoveFromActiveTasks();
    Client = nullptr;
    // Must be asked before EndTask dismisses the window, or each failure would count as unseen.
    const bool unseen = !WindowIsActive();
    switch (result.outcome) {
    case Core::DownloadResult::Outcome::Completed:
        // Only this outcome leaves the progress window open, to show the finished file.
        CompleteTask();
        if (unseen)
            DownloadNotification::Completed(title, *TargetPath, Owner());
        if (!result.Warnings.isEmpty())
            Tell(result.Warnings.join(QLatin1Char('\n')), MessageBoxIcon::Information);
        break;
    case Core::DownloadResult::Outcome::Cancelled:
        EndTask();
        break;
    case Core::DownloadResult::Outcome::Failed:
        EndTask();
        if (unseen)
            DownloadNotification::Failed(title, UserFileName(), result.Message);
        if (MessageBox::Show(result.Message, Platform::Application::ProductName(), MessageBoxButtons::TryAgainClose,
                             result.IsError ? MessageBoxIcon::Error : MessageBoxIcon::None, Owner())
            == Platform::DialogResult::TryAgain)
            StartChosen();
        break;
    }
}

bool VideoDownloader::WindowIsActive() const
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    const DownloadProgressWindow* window = task ? task->ProgressWindow() : nullptr;
    // A missing task or window counts as not active, so the desktop is told then too.
    return window && window->isActiveWindow();
}

void VideoDownloader::CompleteTask()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (DownloadProgressWindow* window = task ? task->ProgressWindow() : nullptr)
        window->Complete();
}

// Before the transfer runs, the job's files go and its window closes, and the failure is shown
// through the message display.
void VideoDownloader::FailToStart(const std::exception_ptr& failure)
{
    // Does nothing if the run has already taken the claim. Likewise EndTask finds no task when the
    // failure came before AttachTask.
    claim.reset();
    Client = nullptr;
    EndTask();
    MessageDisplay::ShowError(failure, Owner());
}

void VideoDownloader::RemoveFromActiveTasks()
{
    if (const std::shared_ptr<DownloadTask> task = downloadTask.lock())
        ActiveTasks().Remove(task);
}

void VideoDownloader::EndTask()
{
    const std::shared_ptr<DownloadTask> task = downloadTask.lock();
    if (!task)
        return;
    RemoveFromActiveTasks();
    task->Dismiss();
}

void VideoDownloader::Tell(const QString& text, MessageBoxIcon icon) const
{
    MessageBox::Show(text, Platform::Application::ProductName(), MessageBoxButtons::OK, icon, Owner());
}

QString VideoDownloader::UserFileName() const
{
    // Falls back to the download's own path while no target is chosen. On Windows,
    // "C:/Videos/a.mp4" is shown with backslashes.
    return QDir::toNativeSeparators(TargetPath.value_or(TempPath));
}

} // namespace Quintrel::VideoDownload::Presentation
