// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// Checks a detached OpenPGP signature against one public key with Debian's gpgv, which trusts
// nothing but the keyring it is given: the user's own keys and trust settings play no part.
class SignatureCheck {
    Q_DECLARE_TR_FUNCTIONS(SignatureCheck)

public:
    static constexpr int TimeoutMilliseconds = 30'000;

    // armoredKey: an ASCII-armored public key, as a release publishes it.
    explicit SignatureCheck(QByteArray armoredKey);

    // The key yt-dlp's releases are signed with, built into the program.
    static QByteArray YtDlpKey();

    // Throws ToolException (Step::Signature) unless the signature is good and made by the key;
    // what() says why. workFolder: a private folder for the check's files.
    void Require(const QByteArray& signedData, const QByteArray& signature, const QString& workFolder) const;

    // The binary key packets of an armored key: what gpgv reads as its keyring. Empty when the
    // text is no armored block.
    static QByteArray Dearmored(const QByteArray& armored);

private:
    QByteArray key;
};

} // namespace Quintrel::VideoDownload::Core
