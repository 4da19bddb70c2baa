// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace Quintrel::VideoDownload {

// The program's command line: an optional video page address, --help and --version. It is read
// before the application object exists, so that help, version and usage errors need no display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The exit status of a command line the program cannot start with.
    static constexpr int UsageErrorStatus = 2;

    // arguments[0] is the program's name, as in argv.
    explicit CommandLine(const QStringList& arguments);

    static QStringList FromArgv(int argc, char* argv[]);

    // Prints the help, the version or what is wrong and gives the status to exit with; none when
    // the program is to start.
    std::optional<int> Answer(std::FILE* out, std::FILE* err) const;

    // The address given to put into the address box; the first one when several are given.
    std::optional<QString> Address() const;

private:
    enum class Request { Start, Help, Version, UsageError };

    Request request = Request::Start;
    QString helpText;
    QString errorText;
    QStringList addresses;
};

} // namespace Quintrel::VideoDownload
