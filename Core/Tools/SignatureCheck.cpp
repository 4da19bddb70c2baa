// SPDX-License-Identifier: MIT

#include "SignatureCheck.h"

#include "ToolException.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Checks a detached signature by running gpgv on temporary files. Require turns the stored key
// into a binary keyring with Dearmored, writes keyring, data and signature into a temporary
// folder, and accepts the result only if exit code and status output agree. Each failure leaves as
// a ToolException, so a plain return means the signature was accepted.
const QLatin1StringView GpgvName{"gpgv"};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // flush brings a write error to light here; one met while the destructor closes the file would
    // go unnoticed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw ToolException(ToolException::Step::Disk,
                            SignatureCheck::tr("The signature could not be checked: \"%1\" could not be written: %2")
                                .arg(path, file.errorString()));
}

} // namespace

// The key is only stored here; an unreadable one shows when Require is called.
SignatureCheck::SignatureCheck(QByteArray armoredKey)
    : key(std::move(armoredKey))
{
}

// Two flags follow the position: inBlock is set by the BEGIN line, inBody by the first empty line
// after it. The lines "Comment: x", "", "mQAB", "=abcd" between BEGIN and END leave "mQAB" to
// decode. Without the empty line nothing is collected and the result is empty.
QByteArray SignatureCheck::Dearmored(const QByteArray& armored)
{
    const QList<QByteArray> lines = armored.split('\n');
    QByteArray base64;
    bool inBlock = false;
    bool inBody = false;
    for (const QByteArray& untrimmed : lines) {
        const QByteArray line = untrimmed.trimmed();
        if (line.startsWith("-----BEGIN PGP PUBLIC KEY BLOCK-----")) {
            inBlock = true;
            continue;
        }
        if (!inBlock)
            continue;
        if (line.startsWith("-----END "))
            break;
        // Armor headers ("Comment: ...") end with an empty line; a line of '=' and four characters
        // is the block's checksum.
        if (!inBody) {
            inBody = line.isEmpty();
            continue;
        }
        if (!line.startsWith('='))
            base64 += line;
    }
    if (base64.isEmpty())
        return {};
    // With this option a bad character yields an empty array, so Require reports a damaged key
    // instead of using part of one.
    return QByteArray::fromBase64(base64, QByteArray::AbortOnBase64DecodingErrors);
}

// The temporary folder is removed with home, on success and on each throw after its creation.
void SignatureCheck::Require(const QByteArray& signedData, const QByteArray& signature, const QString& workFolder) const
{
    const QString gpgv = QStandardPaths::findExecutable(GpgvName);
    if (gpgv.isEmpty())
        throw ToolException(ToolException::Step::Signature,
                            tr("The signature could not be checked: gpgv is not installed (Debian package gpgv)."));
    const QByteArray keyring = Dearmored(key);
    if (keyring.isEmpty())
        throw ToolException(ToolException::Step::Signature,
                            tr("The signature could not be checked: the program's signing key is unreadable."));
    const QDir folder(workFolder);
    // gpgv's home is a folder of its own, so that nothing of the user's GnuPG setup is read or written.
    QTemporaryDir home(folder.filePath(QStringLiteral("gpgv-XXXXXX")));
    if (!home.isValid())
        throw ToolException(
            ToolException::Step::Disk,
            tr("The signature could not be checked: no work folder in \"%1\": %2").arg(workFolder, home.errorString()));
    const QString keyringFile = home.filePath(QStringLiteral("key.gpg"));
    const QString dataFile = home.filePath(QStringLiteral("data"));
    const QString signatureFile = home.filePath(QStringLiteral("data.sig"));
    WriteFile(keyringFile, keyring);
    WriteFile(dataFile, signedData);
    WriteFile(signatureFile, signature);
    QProcess run;
    // The status lines go to standard output, apart from gpgv's messages for people on the error
    // stream, so the search below does not depend on their wording.
    run.start(gpgv, {QStringLiteral("--homedir"), home.path(), QStringLiteral("--keyring"), keyringFile,
                     QStringLiteral("--status-fd"), QStringLiteral("1"), signatureFile, dataFile});
    // Also false when gpgv could not be started, which ends in the same message.
    if (!run.waitForFinished(TimeoutMilliseconds)) {
        run.kill();
        // Lets the killed program end before run and the folder holding its files are destroyed.
        run.waitForFinished();
        throw ToolException(ToolException::Step::Signature,
                            tr("The signature could not be checked: gpgv did not answer."));
    }
    const QByteArray status = run.readAllStandardOutput();
    // Both signs are needed: a zero exit code without a VALIDSIG line is refused, and so is the
    // line with another exit code.
    if (run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && status.contains("[GNUPG:] VALIDSIG "))
        return;
    // The keyring holds just the stored key, so a missing public key means that the signature came
    // from a different one.
    if (status.contains("[GNUPG:] NO_PUBKEY "))
        throw ToolException(ToolException::Step::Signature,
                            tr("The release's signature was not made with the publisher's key."));
    throw ToolException(ToolException::Step::Signature,
                        tr("The release's signature does not match its list of checksums."));
}

} // namespace Quintrel::VideoDownload::Core
