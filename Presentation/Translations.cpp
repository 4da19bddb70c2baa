// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Quintrel::VideoDownload::Presentation {

namespace {

const QString CatalogueFolder = QStringLiteral(":/translations");

QString CatalogueFile(const QString& language)
{
    return QStringLiteral("%1/videodownload_%2.qm").arg(CatalogueFolder, language);
}

// The translator is the application's child, so that it lives as long as the texts it translates.
void InstallCatalogue(QCoreApplication& application, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

std::optional<QString> Translations::CatalogueLanguage(const QStringList& languages)
{
    for (const QString& name : languages) {
        const QLocale language(name);
        // The program's own texts are English: a user who prefers English gets them as they are.
        if (language.language() == QLocale::English)
            return std::nullopt;
        // A catalogue for the language alone serves all its countries ("de" for "de-AT").
        const QString languageOnly = QLocale::languageToCode(language.language(), QLocale::ISO639Part1);
        if (!languageOnly.isEmpty() && QFileInfo::exists(CatalogueFile(languageOnly)))
            return languageOnly;
    }
    return std::nullopt;
}

void Translations::Install(QCoreApplication& application)
{
    const std::optional<QString> language = CatalogueLanguage(QLocale().uiLanguages());
    if (!language)
        return;
    InstallCatalogue(application, QStringLiteral("qtbase_") + *language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallCatalogue(application, QStringLiteral("videodownload_") + *language, CatalogueFolder);
}

} // namespace Quintrel::VideoDownload::Presentation
