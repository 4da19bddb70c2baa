// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace Quintrel::VideoDownload::Presentation {

// The program's catalogue and Qt's own, in the user's language. Texts written in English need no
// catalogue, and those a catalogue lacks stay English.
class Translations {
public:
    // Installs both catalogues for the first of the user's languages that the program has one
    // for; none when English comes first. Call once, before the first window.
    static void Install(QCoreApplication& application);
    // The catalogue's language for languages in order of preference (as QLocale::uiLanguages
    // names them, "de-DE"), or none.
    static std::optional<QString> CatalogueLanguage(const QStringList& languages);
};

} // namespace Quintrel::VideoDownload::Presentation
