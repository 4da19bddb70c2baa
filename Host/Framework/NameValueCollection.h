// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Quintrel::Web {

// The name/value pairs of a query string, in their order. Names match exactly (case-sensitive);
// a name given more than once yields its first value.
class NameValueCollection {
public:
    using Pair = std::pair<QString, QString>;
    using const_iterator = std::vector<Pair>::const_iterator;

    void Add(const QString& name, const QString& value);

    // The first value given for name, or none when the name does not occur.
    std::optional<QString> Get(const QString& name) const;
    std::optional<QString> operator[](const QString& name) const { return Get(name); }

    int Count() const { return static_cast<int>(pairs.size()); }
    const Pair& at(int index) const { return pairs.at(static_cast<std::size_t>(index)); }
    const_iterator begin() const { return pairs.begin(); }
    const_iterator end() const { return pairs.end(); }

private:
    std::vector<Pair> pairs;
};

} // namespace Quintrel::Web
