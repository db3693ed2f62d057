#pragma once

#include "engine/Prelude.h"

/// A ready JSON text, which is written into an event's JSON as it stands.
struct QZAnalyticsJsonStringObject {
    std::string StringValue;
};

/// The value of an event's parameter. Each service has its own rules for each kind.
class QZAnalyticsValue {
public:
    NESTED_ENUM(Kind, Null, Bool, Number, LongNumber, Text, Date, Colour, Collection, Json);

    QZAnalyticsValue(std::nullptr_t = nullptr) {}
    QZAnalyticsValue(std::same_as<bool> auto value) : kind(Kind::Bool), plain(value) {}
    QZAnalyticsValue(int value) : kind(Kind::Number), plain(value) {}
    QZAnalyticsValue(float value) : kind(Kind::Number), plain(value) {}
    QZAnalyticsValue(double value) : kind(Kind::Number), plain(value) {}
    QZAnalyticsValue(std::int64_t value) : kind(Kind::LongNumber), plain(value) {}
    QZAnalyticsValue(std::string value) : kind(Kind::Text), plain(std::move(value)) {}
    QZAnalyticsValue(std::string_view value) : kind(Kind::Text), plain(value) {}
    QZAnalyticsValue(const char* value) : kind(Kind::Text), plain(value) {}
    QZAnalyticsValue(QZAnalyticsJsonStringObject json) : kind(Kind::Json), plain(std::move(json.StringValue)) {}
    QZAnalyticsValue(const DateTime& date);
    QZAnalyticsValue(Color color);
    static QZAnalyticsValue List(std::vector<QZAnalyticsValue> elements);
    /// A list becomes a collection and a map the JSON text of its members.
    static QZAnalyticsValue FromData(const Data& data);

    Kind GetKind() const { return kind; }
    /// A bool, number or text as itself; a date as Unix seconds; a colour as its four channels.
    const Data& Plain() const { return plain; }
    const std::vector<QZAnalyticsValue>& Elements() const { return elements; }
    bool IsNull() const { return kind == Kind::Null; }
    /// The first of January 1970 for a value that is no date.
    DateTime Date() const;
    /// Empty for null.
    std::string ToString() const;

private:
    Kind kind = Kind::Null;
    Data plain;
    std::vector<QZAnalyticsValue> elements;
};

/// An event's parameters in their order: `{{"Duration", 45}, {"Device", "Tablet"}}`.
using QZAnalyticsParameters = std::vector<std::pair<std::string, QZAnalyticsValue>>;
/// The parameters of the services that take texts only.
using QZAnalyticsTextParameters = std::vector<std::pair<std::string, std::string>>;

/// The parameters of a map, in its order; none for anything else.
QZAnalyticsParameters ToAnalyticsParameters(const Data& map);
