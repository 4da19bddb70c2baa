// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Quintrel::VideoDownload::Core {

// What the download job tells the user, in one place, translated. Files are named as the user
// chose them.
class DownloadTexts {
    Q_DECLARE_TR_FUNCTIONS(DownloadTexts)

public:
    static QString NoAddress();
    static QString NoAddressCaption();
    static QString DefaultFileName(bool audio);
    static QString ProgressHeader();
    static QString TitlePrefix();
    static QString TakingAudioOut();
    static QString TooSmall(const QString& file);
    static QString ErrorPrefix(const QString& file);
    static QString NoAudio(const QString& file, const QStringList& warnings);
    static QString DownloadGone();
    static QString NotAFile(const QString& file, const QString& kind);
    static QString KindFolder();
    static QString KindPipe();
    static QString KindDevice();
    static QString TargetInUse(const QString& file, const QString& otherTitle, const QString& otherFile);
    static QString NoPlaceholder(const QString& file, const QString& reason);
    // Stands for the temporary download in the audio code's messages: "the file <this> ...".
    static QString DownloadFor(const QString& file);
};

} // namespace Quintrel::VideoDownload::Core
