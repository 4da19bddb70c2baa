// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Quintrel::Framework::Collections {

// A small ordered collection: Add appends, items keep their order.
template <typename T>
class CollectionBase {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    void Add(const T& item) { items.push_back(item); }

    // Removes the first item equal to item; tells whether there was one.
    bool Remove(const T& item)
    {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end())
            return false;
        items.erase(found);
        return true;
    }

    void Clear() { items.clear(); }

    int Count() const { return static_cast<int>(items.size()); }
    const T& at(int index) const { return items.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return at(index); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

private:
    std::vector<T> items;
};

} // namespace Quintrel::Framework::Collections
