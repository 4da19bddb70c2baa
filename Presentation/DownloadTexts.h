#pragma once

#include <QString>
#include <QStringList>

namespace Quintrel::VideoDownload::Presentation {

// What the download job tells the user, in one place, translated. Files are named as the user
// chose them.
class DownloadTexts {
public:
    static QString NotAVideoPage(const QString& address);
    static QString NotAVideoPageCaption();
    static QString WaitCaption();
    static QString NoStream();
    static QString DefaultFileName(bool audio);
    static QString ProgressHeader();
    static QString TitlePrefix();
    static QString TooSmall(const QString& file);
    static QString ErrorPrefix(const QString& file);
    static QString NoAudio(const QString& file, const QStringList& warnings);
    static QString DownloadGone();
    static QString NoTemporaryFile(const QString& folder, const QString& reason);
    static QString NoSuchFolder();
    // Stands for the temporary download in the audio code's messages: "the file <this> ...".
    static QString DownloadFor(const QString& file);
};

} // namespace Quintrel::VideoDownload::Presentation
