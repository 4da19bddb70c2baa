// SPDX-License-Identifier: MIT

#include "tests/support/QtTestRun.h"

#include <QByteArray>

// The whole process is a German user's: the locale variables say German before Qt reads them, and
// none of those that would take precedence over LANG is left from the caller's environment.
int main(int argc, char* argv[])
{
    qputenv("LANG", QByteArray("de_DE.UTF-8"));
    for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(overriding);
    return RunQtTests(argc, argv);
}
