// SPDX-License-Identifier: MIT

#pragma once

#include "StreamOffer.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// What the save dialog offers of a video in one mode, whatever the source: one entry per offer, in
// their order, and the offer the dialog starts on. The dialog's entries count from 1.
struct StreamOffers {
    // Never empty.
    std::vector<StreamOffer> List;
    // Counted from 0 in List.
    std::size_t Preselected = 0;
    // The extension a typed name gets when its entry's pattern has none.
    QString DefaultExtension;

    // The entries, without the separator after the last one; empty when no offer has an entry.
    QString Filter() const;
    // The dialog's entry, counted from 1, that starts selected.
    int PreselectedEntry() const;
    // The offer of the dialog's entry; an entry the list does not have (the dialog reports 1 when
    // it lists nothing) gives the preselected offer.
    const StreamOffer& OfEntry(int entry) const;
};

} // namespace Quintrel::VideoDownload::Core
