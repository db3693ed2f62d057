/*
 * Turns event parameters into text for the analytics services and the log. The JSON path writes
 * each value according to its kind and uses one quoting helper for keys, texts and list elements.
 * The log and text-list paths take each value's plain text and do no escaping. Entries keep their
 * order in each form, and a merge helper appends one list to another without repeating keys.
 */
#include "services/analytics/QZAnalyticsRuntimeUtils.h"

#include "engine/data/Json.h"
#include "services/analytics/QZAnalyticsLogger.h"

namespace {

constexpr std::string_view LogTag = "QZAnalyticsRuntimeUtils";

// Gives the JSON form of one value. DictionaryToJSONString drops null values before it calls this,
// so null has no case of its own.
std::string ValueText(const QZAnalyticsValue& value) {
    using Kind = QZAnalyticsValue::Kind;
    switch (value.GetKind()) {
    case Kind::Text: return QZAnalyticsRuntimeUtils::Quote(value.Plain().AsText());
    case Kind::Date: return QZAnalyticsRuntimeUtils::Quote(value.Date().Format("%Y-%m-%d"));
    case Kind::Collection: return QZAnalyticsRuntimeUtils::ConvertCollectionToJSONArrayString(value.Elements());
    // The text is JSON already; quoting it would turn its structure into a plain string.
    case Kind::Json: return value.Plain().AsText();
    case Kind::Number:
        // A number that JSON cannot hold would spoil the whole text.
        if (!std::isfinite(value.Plain().AsDouble())) return "null";
        return ToLower(value.ToString());
    case Kind::Colour: return QZAnalyticsRuntimeUtils::Quote(ToLower(value.ToString()));
    // JSON accepts true and false in lower case only.
    default: return ToLower(value.ToString());
    }
}

} // namespace

std::string QZAnalyticsRuntimeUtils::Quote(std::string_view text) {
    // Going through the JSON writer escapes quotes and backslashes inside the text, which adding
    // quotes by hand would not.
    return Json::Write(Data(text));
}

std::string QZAnalyticsRuntimeUtils::DictionaryToJSONString(const QZAnalyticsParameters& parameters) {
    // Pairs are collected first and joined afterwards, so a skipped null leaves no stray comma: A
    // = "x", B null and C = 2 give {"A":"x","C":2}.
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) {
        if (value.IsNull()) {
            QZAnalyticsLogger::LogError(LogTag, "Null value for parameter: " + key);
            continue;
        }
        pairs.push_back(Quote(key) + ":" + ValueText(value));
    }
    return "{" + Join(pairs, ",") + "}";
}

std::string QZAnalyticsRuntimeUtils::DictionaryToString(const QZAnalyticsParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += fmt::format(" - {} = {} ", key, value.ToString());
    return text;
}

std::string QZAnalyticsRuntimeUtils::DictionaryToString(const QZAnalyticsTextParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += fmt::format(" - {} = {} ", key, value);
    return text;
}

std::string
QZAnalyticsRuntimeUtils::ConvertCollectionToJSONArrayString(const std::vector<QZAnalyticsValue>& collection) {
    std::vector<std::string> texts;
    // Elements bypass ValueText, so a number inside a collection is written as a quoted text,
    // although the same number on its own is not.
    for (const QZAnalyticsValue& element : collection) texts.push_back(Quote(element.ToString()));
    return "[" + Join(texts, ",") + "]";
}

void QZAnalyticsRuntimeUtils::AppendParametersToDictionary(QZAnalyticsParameters& destination,
                                                           const QZAnalyticsParameters& source) {
    for (const auto& [key, value] : source) {
        // The search also covers entries added earlier in this loop, so a key that occurs twice in
        // `source` keeps its first value.
        if (std::ranges::any_of(destination, [&](const auto& entry) { return entry.first == key; })) {
            QZAnalyticsLogger::LogError(LogTag, "Can't add parameter: " + key + " since it already exists.");
            continue;
        }
        destination.emplace_back(key, value);
    }
}

QZAnalyticsTextParameters
QZAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(const QZAnalyticsParameters& parameters) {
    QZAnalyticsTextParameters texts;
    texts.reserve(parameters.size());
    for (const auto& [key, value] : parameters) texts.emplace_back(key, value.ToString());
    return texts;
}
