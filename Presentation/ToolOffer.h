// SPDX-License-Identifier: MIT

#pragma once

#include "ToolSources.h"

#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace Quintrel::VideoDownload::Presentation {

// The offer to get the program's own tools, made the first time in a run that the yt-dlp road
// finds no yt-dlp fit for the video service ("Get yt-dlp and Deno from their official releases
// (N MB)?" with Yes, No and Don't ask again). Nothing is downloaded without the user's yes.
class ToolOffer {
    Q_DECLARE_TR_FUNCTIONS(ToolOffer)

public:
    enum class Answer { Yes, No, DontAskAgain };

    // The yt-dlp to use: the one found, or after the user's yes and a good download the program's own.
    static std::optional<Core::YtDlpExecutable> Consider(std::optional<Core::YtDlpExecutable> found, QWidget* owner,
                                                         const ToolSources& sources = ToolSources::Default());
    // Shows the question, with the sizes once the release site has told them.
    // newerVersion: the release that replaces the program's own yt-dlp; empty when none does.
    static Answer Ask(const std::optional<Core::YtDlpExecutable>& found, const std::vector<Core::ToolRelease>& needed,
                      const QString& newerVersion, const ToolSources& sources, QWidget* owner);
    // The question's text; bytes -1 while or when the size is not known.
    static QString Question(const std::optional<Core::YtDlpExecutable>& found,
                            const std::vector<Core::ToolRelease>& needed, qint64 bytes,
                            const QString& newerVersion = {});
    // The next need asks again, as in a new run.
    static void AskAgain();

private:
    // The version the release page names when it is newer than the program's own old yt-dlp;
    // the page is asked once a run.
    static std::optional<QString> NewerOwnYtDlp(const std::optional<Core::YtDlpExecutable>& found,
                                                const QString& configuredPath, const QDate& today,
                                                const ToolSources& sources);
    static QString Reason(const std::optional<Core::YtDlpExecutable>& found,
                          const std::vector<Core::ToolRelease>& needed, const QString& newerVersion);
};

} // namespace Quintrel::VideoDownload::Presentation
