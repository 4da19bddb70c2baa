// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// What the classic interface's source tells the user, translated.
class ClassicTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassicTexts)

public:
    static QString NotAVideoPage(const QString& address);
    static QString NotAVideoPageCaption();
    static QString WaitCaption();
    static QString NoStream();
};

} // namespace Quintrel::VideoDownload::Core
