// SPDX-License-Identifier: MIT

#include "NameValueCollection.h"

#include <algorithm>

namespace Quintrel::Web {

// Keeps the pairs in a plain vector, so Get is a linear scan. A name stored with an empty value is
// found, unlike one that is absent.
void NameValueCollection::Add(const QString& name, const QString& value)
{
    pairs.emplace_back(name, value);
}

std::optional<QString> NameValueCollection::Get(const QString& name) const
{
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [&name](const Pair& pair) { return pair.first == name; });
    if (found == pairs.end())
        return std::nullopt;
    return found->second;
}

} // namespace Quintrel::Web
