// SPDX-License-Identifier: MIT

#pragma once

#include "ResourceManager.h"

#include <QLocale>
#include <QPixmap>

#include <optional>

namespace Quintrel::VideoDownload::Presentation::Properties {

// The program's pictures, one function per entry of the embedded table. A missing entry is a
// fault of the build, reported as std::runtime_error naming its key.
class Resources {
public:
    Resources() = delete;

    // Created on first use and kept for the rest of the process.
    static class ResourceManager& ResourceManager();

    // The culture whose pictures are looked up; none (the default) means the user interface's.
    static std::optional<QLocale> Culture();
    static void SetCulture(std::optional<QLocale> culture);

    static QPixmap _1319866466_youtube();
    static QPixmap _1319866567_audacity();
    static QPixmap _1319867033_green01();
    static QPixmap _1319867047_tick_64();
    static QPixmap _1319867204_green02();
    static QPixmap AddFiles_16();
    static QPixmap AddFiles_32();
    static QPixmap ControlPlay16();
    static QPixmap ControlPlay32();
    static QPixmap Cross_16();
    static QPixmap Cross_32();
    static QPixmap edit_paste_7();
    static QPixmap Exit_16();
    static QPixmap FromClipboard();
    static QPixmap Info_32();
    static QPixmap logo();
    static QPixmap Open_16();
    static QPixmap Open_32();
    static QPixmap Processing_16();
    static QPixmap Reset_16();
    static QPixmap Reset_32();
    static QPixmap Stop_16();
    static QPixmap Stop_32();
    static QPixmap Tick_16();
    static QPixmap Tick_32();
    static QPixmap Wait_16();

private:
    static QPixmap Bitmap(const QString& key);
};

} // namespace Quintrel::VideoDownload::Presentation::Properties
