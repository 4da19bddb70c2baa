/*
 * Builds the message around the path of the settings file, so that what() names the file to check,
 * as UTF-8 and untranslated.
 */
#include "SettingsStoreException.h"

namespace Quintrel::AppFramework {

SettingsStoreException::SettingsStoreException(const QString& fileName)
    : std::runtime_error(QStringLiteral("The settings could not be saved to \"%1\". Check that this file and its "
                                        "folder can be written.")
                             .arg(fileName)
                             .toStdString())
{
}

} // namespace Quintrel::AppFramework
