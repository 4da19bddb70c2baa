// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Framework/NameValueCollection.h"

#include <QString>

namespace Quintrel::Web {

// Query strings by the application/x-www-form-urlencoded rules: pairs split at '&', name and value
// at the first '=', '+' as a blank, percent escapes as the UTF-8 bytes of the text.
class HttpUtility {
public:
    // A leading '?' is skipped, empty pairs are dropped, a pair without '=' has the empty value.
    static NameValueCollection ParseQuery(const QString& query);

    // Malformed escapes stay as they are; bytes that are not UTF-8 become the replacement character.
    static QString UrlDecode(const QString& text);
};

} // namespace Quintrel::Web
