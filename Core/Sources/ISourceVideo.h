// SPDX-License-Identifier: MIT

#pragma once

#include "StreamOffers.h"

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

namespace Quintrel::VideoDownload::Core {

class TransferClient;

// A video as a stream source looked it up: what the save dialog offers of it, and the transfer of
// the offer the user chose. Plain data, made on the lookup's thread and used on the user-interface
// thread.
class ISourceVideo {
public:
    virtual ~ISourceVideo() = default;

    // The cleaned title, one safe file name.
    virtual QString Title() const = 0;
    // The address that was looked up.
    virtual QString PageAddress() const = 0;
    // What the source said that the user should know before choosing: that it may offer less than
    // the video has, say. Empty for nothing.
    virtual QStringList Notes() const = 0;
    // Throws, with a sentence for the user, when the video has nothing to offer in that mode.
    virtual StreamOffers Offers(bool audio) const = 0;
    // A client whose transfer of the offer into fileName has started, with the parent given.
    // Throws TransferException when it cannot start.
    virtual std::unique_ptr<TransferClient> StartTransfer(const StreamOffer& offer, const QString& fileName,
                                                          QObject* parent) const = 0;
};

} // namespace Quintrel::VideoDownload::Core
