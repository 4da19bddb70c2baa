// SPDX-License-Identifier: MIT

#include "StreamOffers.h"

namespace Quintrel::VideoDownload::Core {

// Joins the offers into the dialog's filter and converts between its entries, counted from 1, and
// List, counted from 0.
QString StreamOffers::Filter() const
{
    QString filter;
    for (const StreamOffer& offer : List)
        filter += offer.FilterEntry();
    // On an empty filter this does nothing.
    filter.chop(1);
    return filter;
}

int StreamOffers::PreselectedEntry() const
{
    return static_cast<int>(Preselected) + 1;
}

const StreamOffer& StreamOffers::OfEntry(int entry) const
{
    // Checked first, so entry - 1 cannot go below zero.
    if (entry < 1 || static_cast<std::size_t>(entry) > List.size())
        return List.at(Preselected);
    return List[static_cast<std::size_t>(entry - 1)];
}

} // namespace Quintrel::VideoDownload::Core
