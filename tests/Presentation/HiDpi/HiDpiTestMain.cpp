// SPDX-License-Identifier: MIT

#include "tests/support/QtTestRun.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// The windows at twice the scale, on two screens of common sizes side by side: a 1280 x 1024 and
// a 1366 x 768 one. The scale and the screens are the process's own from its start, as a user's are.
int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "square", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1},
        {"name": "wide", "x": 1280, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuration.toUtf8());
    qputenv("QT_SCALE_FACTOR", "2");
    return RunQtTests(argc, argv);
}
