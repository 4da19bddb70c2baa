// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace Quintrel::VideoDownload::Testing {

// A signing key made for one test program with gpg in a home folder of its own, so that tests
// sign their own releases and nothing of the user's keys is read or changed.
class TestSigningKey {
public:
    explicit TestSigningKey(const QString& owner);

    // The public key, ASCII-armored.
    const QByteArray& PublicKey() const { return publicKey; }
    // A detached binary signature of data.
    QByteArray Sign(const QByteArray& data) const;

private:
    QByteArray Gpg(const QStringList& arguments, const QByteArray& input = {}) const;

    QTemporaryDir home;
    QByteArray publicKey;
};

} // namespace Quintrel::VideoDownload::Testing
