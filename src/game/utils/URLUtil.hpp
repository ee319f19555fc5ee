#pragma once

#include "platform/core/Value.hpp"

#include <string>
#include <string_view>

namespace bramble {

// Query-string parsing and the traffic-source text of launch arguments and push notifications.
// Static only: the class cannot be constructed.
class URLUtil {
public:
    URLUtil() = delete;

    static inline const std::string DEFAULT_UTM = "utm_source=application&utm_medium=icon&utm_campaign=icon";

    // The query values of a URL (or of a bare query) as a plain object of texts. Names are
    // taken as written, values URI-decoded; a value whose escapes do not decode stays as written.
    static platform::Value extractVars(std::string_view url);

    // "utm_source=..&utm_medium=..[&utm_campaign=..]" from the URL's query (or from the link
    // its "target_url" wraps), or the default when it names no source and medium.
    static std::string extractUTM(std::string_view url, const std::string& defaultUtm = "");

    // extractUTM of a text, or of each text value of an object or list in turn, the first
    // answer that differs from the default; the default for null.
    static std::string extractUTMFromObject(const platform::Value& object,
                                            const std::string& defaultUtm = "");

    static bool isSpecialUTM(std::string_view utm) { return utm != DEFAULT_UTM; }

    // decodeURIComponent: percent-escapes form UTF-8; false when they do not.
    static bool decodeURIComponent(std::string_view text, std::string& out);
};

} // namespace bramble
