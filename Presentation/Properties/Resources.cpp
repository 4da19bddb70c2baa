// SPDX-License-Identifier: MIT

#include "Resources.h"

// The table's files are linked from a static library, where nothing else would pull them in.
static void RegisterPictureTable()
{
    // Q_INIT_RESOURCE declares a function in the scope where it is used, so it has to be called
    // from the global namespace. That is why this helper stands outside the namespaces below.
    Q_INIT_RESOURCE(Resources);
}

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {

// Empty until SetCulture gives a value. It is shared by the whole process and has no lock.
std::optional<QLocale> culture;

} // namespace

ResourceManager& Resources::ResourceManager()
{
    // The member function hides the class of the same name, hence the word class here and the
    // Properties qualifier below. The static is initialised once, on the first call, and the
    // lambda registers the table before any lookup can go through the manager.
    static class ResourceManager manager = [] {
        RegisterPictureTable();
        return Properties::ResourceManager(QStringLiteral(":/VideoDownload/Presentation/Resources"));
    }();
    return manager;
}

std::optional<QLocale> Resources::Culture()
{
    return culture;
}

// Affects later lookups only: a pixmap already handed out stays as it is. Passing none goes back
// to the default locale.
void Resources::SetCulture(std::optional<QLocale> newCulture)
{
    culture = std::move(newCulture);
}

// The path every picture function takes. Without a set culture, the default QLocale is taken anew
// at each call, so a changed default counts from the next call on. Nothing is cached: each call
// finds, reads and decodes the file again.
QPixmap Resources::Bitmap(const QString& key)
{
    return ResourceManager().GetBitmap(key, Culture().value_or(QLocale()));
}

// A C++ name cannot start with a digit, so the function has a leading underscore that its key
// lacks.
QPixmap Resources::_1319866466_youtube()
{
    return Bitmap(QStringLiteral("1319866466_youtube"));
}

QPixmap Resources::_1319866567_audacity()
{
    return Bitmap(QStringLiteral("1319866567_audacity"));
}

QPixmap Resources::_1319867033_green01()
{
    return Bitmap(QStringLiteral("1319867033_green01"));
}

QPixmap Resources::_1319867047_tick_64()
{
    // Here the underscore is part of the key too, unlike in the other numbered entries.
    return Bitmap(QStringLiteral("_1319867047_tick_64"));
}

QPixmap Resources::_1319867204_green02()
{
    return Bitmap(QStringLiteral("1319867204_green02"));
}

QPixmap Resources::AddFiles_16()
{
    return Bitmap(QStringLiteral("AddFiles_16"));
}

QPixmap Resources::AddFiles_32()
{
    return Bitmap(QStringLiteral("AddFiles_32"));
}

QPixmap Resources::ControlPlay16()
{
    return Bitmap(QStringLiteral("ControlPlay16"));
}

QPixmap Resources::ControlPlay32()
{
    return Bitmap(QStringLiteral("ControlPlay32"));
}

QPixmap Resources::Cross_16()
{
    return Bitmap(QStringLiteral("Cross_16"));
}

QPixmap Resources::Cross_32()
{
    return Bitmap(QStringLiteral("Cross_32"));
}

QPixmap Resources::edit_paste_7()
{
    // The key has hyphens where the function name needs underscores.
    return Bitmap(QStringLiteral("edit-paste-7"));
}

QPixmap Resources::Exit_16()
{
    return Bitmap(QStringLiteral("Exit_16"));
}

QPixmap Resources::FromClipboard()
{
    return Bitmap(QStringLiteral("FromClipboard"));
}

QPixmap Resources::Info_32()
{
    return Bitmap(QStringLiteral("Info_32"));
}

QPixmap Resources::logo()
{
    return Bitmap(QStringLiteral("logo"));
}

QPixmap Resources::Open_16()
{
    return Bitmap(QStringLiteral("Open_16"));
}

QPixmap Resources::Open_32()
{
    return Bitmap(QStringLiteral("Open_32"));
}

QPixmap Resources::Processing_16()
{
    return Bitmap(QStringLiteral("Processing_16"));
}

QPixmap Resources::Reset_16()
{
    return Bitmap(QStringLiteral("Reset_16"));
}

QPixmap Resources::Reset_32()
{
    return Bitmap(QStringLiteral("Reset_32"));
}

QPixmap Resources::Stop_16()
{
    return Bitmap(QStringLiteral("Stop_16"));
}

QPixmap Resources::Stop_32()
{
    return Bitmap(QStringLiteral("Stop_32"));
}

QPixmap Resources::Tick_16()
{
    return Bitmap(QStringLiteral("Tick_16"));
}

QPixmap Resources::Tick_32()
{
    return Bitmap(QStringLiteral("Tick_32"));
}

QPixmap Resources::Wait_16()
{
    return Bitmap(QStringLiteral("Wait_16"));
}

} // namespace Quintrel::VideoDownload::Presentation::Properties
