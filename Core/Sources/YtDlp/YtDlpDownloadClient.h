// SPDX-License-Identifier: MIT

#pragma once

#include "Core/TransferClient.h"
#include "YtDlpExecutable.h"
#include "Core/Sources/StreamOffer.h"
#include "YtDlpVideo.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Quintrel::VideoDownload::Core {

// Downloads an offered format of a video that yt-dlp looked up, by running yt-dlp on its saved
// answer (no second lookup), with the web client's contract: progress while bytes arrive (the
// total estimated where yt-dlp only estimates, -1 where nobody knows), exactly one completion from
// the event loop, Cancelled after CancelAsync, no signal after destruction. yt-dlp works in a
// private folder beside the file, which goes with every partial, fragment and merge file it holds
// when the transfer ends, however it ends.
class YtDlpDownloadClient : public TransferClient {
    Q_OBJECT

public:
    // proxyAddress: "http://HOST:PORT" for yt-dlp's --proxy; none leaves yt-dlp to the environment's.
    YtDlpDownloadClient(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress, QObject* parent = nullptr);
    ~YtDlpDownloadClient() override;

    // Creates or empties the file at once, starts yt-dlp and returns; the finished download then
    // replaces the file. Throws TransferException when the file or the folder beside it cannot be
    // made, when yt-dlp cannot start, or while another transfer of this client runs. yt-dlp's
    // failure, a child that dies and a download that is not there come as the completion's error.
    void DownloadFileAsync(const YtDlpVideo& video, const StreamOffer& offer, const QString& fileName);
    // Ends yt-dlp and everything it started (SIGTERM, SIGKILL 2 s later); the completion then
    // reports Cancelled. The file given to DownloadFileAsync stays, as the web client leaves it.
    void CancelAsync() override;
    bool IsBusy() const override;
    bool ReplacesFile() const override { return true; }
    std::optional<QString> WorkFolder() const override;

    static QStringList Arguments(const QString& infoFile, const StreamOffer& offer, const QString& outputTemplate,
                                 const std::optional<QString>& proxy);
    // yt-dlp's -f for an offer's id ("251", "137+140"): the formats of those ids and no others.
    static QString FormatSelection(const QString& offerId);

private:
    struct Transfer;

    void StartProcess(const YtDlpVideo& video, const StreamOffer& offer);
    void ReportTheServicesWait(const YtDlpVideo& video, const StreamOffer& offer);
    void OnOutput();
    void OnFinished();
    std::optional<TransferException> Outcome();
    void DeliverCompletion();

    YtDlpExecutable executable;
    std::optional<QString> proxy;
    std::unique_ptr<Transfer> transfer;
};

} // namespace Quintrel::VideoDownload::Core
