#pragma once

#include "services/analytics/QZAnalyticsValue.h"

/// How the analytics services write an event's parameters.
namespace QZAnalyticsRuntimeUtils {

/// `{"A":"x","B":2,"C":true,"D":["1","2"]}`: texts and dates quoted and escaped, a date by its day, each element of a
/// collection as a quoted text, a ready JSON text as it stands. Null values are left out with an error line.
std::string DictionaryToJSONString(const QZAnalyticsParameters& parameters);
/// One line for the log: " - Key = Value " for each entry.
std::string DictionaryToString(const QZAnalyticsParameters& parameters);
std::string DictionaryToString(const QZAnalyticsTextParameters& parameters);
/// `["1","2"]`; "[]" when empty.
std::string ConvertCollectionToJSONArrayString(const std::vector<QZAnalyticsValue>& collection);
/// A key that `destination` already has keeps its value, with an error line.
void AppendParametersToDictionary(QZAnalyticsParameters& destination, const QZAnalyticsParameters& source);
QZAnalyticsTextParameters GetStringObjectDictAsStringString(const QZAnalyticsParameters& parameters);
/// A text as a JSON string, quotes included.
std::string Quote(std::string_view text);

} // namespace QZAnalyticsRuntimeUtils
