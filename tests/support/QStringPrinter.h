// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest print the texts of failed comparisons.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}
