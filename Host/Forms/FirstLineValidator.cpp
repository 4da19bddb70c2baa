// SPDX-License-Identifier: MIT

#include "FirstLineValidator.h"

#include <QRegularExpression>

#include <algorithm>

namespace Quintrel::Windows::Forms {

namespace {

// Every character that starts a new line: CR, LF, the Unicode line and paragraph separators, NEL,
// vertical tab and form feed.
const QRegularExpression LineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}\\x{85}\\v\\f]"));

} // namespace

QValidator::State FirstLineValidator::validate(QString& input, int& position) const
{
    const qsizetype lineBreak = input.indexOf(LineBreaks);
    if (lineBreak >= 0) {
        input.truncate(lineBreak);
        position = std::min(position, static_cast<int>(lineBreak));
    }
    return Acceptable;
}

} // namespace Quintrel::Windows::Forms
