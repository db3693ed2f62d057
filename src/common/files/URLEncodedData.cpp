/*
 * Turns form text into an ordered map and back, decoding each key and value on the way in.
 */
#include "common/files/URLEncodedData.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/services/Url.h"

namespace {

std::string Unescape(const std::string& text) {
    // The order matters: "%2B" becomes a plus only in the second step and stays one, while the
    // other order would make it a space.
    return Url::Unescape(ReplaceAll(text, "+", " "));
}

} // namespace

std::optional<std::string> URLEncodedData::TryGetValue(const std::string& key) const {
    const std::string* value = dictionary.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool URLEncodedData::Load(std::string_view text) {
    for (const std::string& piece : Split(text, '&')) {
        // Split before decoding, so an encoded "&" or "=" inside a value does not count as a
        // separator.
        const auto parts = Split(piece, '=');
        if (parts.size() != 2 || parts[0].empty()) {
            Log::Error("Url encoded data malformed @ {}", piece);
            // Pairs set before this call are dropped too.
            dictionary.clear();
            return false;
        }
        Set(Unescape(parts[0]), Unescape(parts[1]));
    }
    return true;
}

std::string URLEncodedData::ToString() const {
    return Url::BuildQuery({dictionary.begin(), dictionary.end()});
}
