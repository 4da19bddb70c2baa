// SPDX-License-Identifier: MIT

#include "TestSigningKey.h"

#include <QProcess>
#include <QStringList>

#include <stdexcept>

namespace Quintrel::VideoDownload::Testing {

// Runs gpg as a child process for each step, always on the temporary home folder: the constructor
// generates an ed25519 key that only signs and never expires, then exports it, and Sign uses it
// later. As the home holds no other key, neither the export nor the signing has to name one. A gpg
// failure throws, from the constructor too.
TestSigningKey::TestSigningKey(const QString& owner)
{
    Gpg({QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-gen-key"),
         owner + QStringLiteral(" <releases@example.invalid>"), QStringLiteral("ed25519"), QStringLiteral("sign"),
         QStringLiteral("never")});
    publicKey = Gpg({QStringLiteral("--armor"), QStringLiteral("--export")});
}

QByteArray TestSigningKey::Sign(const QByteArray& data) const
{
    return Gpg({QStringLiteral("--detach-sign"), QStringLiteral("--output"), QStringLiteral("-")}, data);
}

QByteArray TestSigningKey::Gpg(const QStringList& arguments, const QByteArray& input) const
{
    QProcess gpg;
    gpg.start(QStringLiteral("gpg"), QStringList{QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch"),
                                                 QStringLiteral("--quiet")}
                                         + arguments);
    gpg.write(input);
    // Closing the channel gives gpg the end of its input once the data is written; without it,
    // signing would wait for more.
    gpg.closeWriteChannel();
    if (!gpg.waitForFinished(60'000) || gpg.exitCode() != 0)
        throw std::runtime_error("gpg failed: " + gpg.readAllStandardError().toStdString()
                                 + " (./test installs the Debian package gpg)");
    return gpg.readAllStandardOutput();
}

} // namespace Quintrel::VideoDownload::Testing
