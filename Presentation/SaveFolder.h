// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// The folder the save dialog opens in: where the user last saved, kept across starts in the
// settings, else the output folder, else the default one; never the folder the program was
// started from.
class SaveFolder {
public:
    // The first of those folders that exists; the home folder when none does.
    static QString Initial();
    // Keeps the folder of a file the user chose.
    static void Remember(const QString& chosenFile);
};

} // namespace Quintrel::VideoDownload::Presentation
