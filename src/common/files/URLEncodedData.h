#pragma once

#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

/// The keys and values of a form: "a=1&b=two%20words".
class URLEncodedData {
public:
    using Dictionary = OrderedMap<std::string, std::string>;

    void Set(const std::string& key, std::string value) { dictionary[key] = std::move(value); }
    std::optional<std::string> TryGetValue(const std::string& key) const;
    void SetFromDictionary(Dictionary content) { dictionary = std::move(content); }
    Dictionary ToDictionary() const { return dictionary; }

    /// Adds the text's pairs; of two with one key the later wins. A malformed text is logged and leaves this empty.
    bool Load(std::string_view text);
    std::string ToString() const;

private:
    Dictionary dictionary;
};
