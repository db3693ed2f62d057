/*
 * Builds analytics values that pair a kind with its data, and turns them into text or makes them
 * from loose Data. A collection keeps its members in elements, and the other kinds except null
 * keep theirs in plain, so the kind must be checked before either is read. Lists are converted and
 * printed by recursion, so they may be nested.
 */
#include "services/analytics/QZAnalyticsValue.h"

#include "engine/data/Json.h"

QZAnalyticsValue::QZAnalyticsValue(const DateTime& date) : kind(Kind::Date), plain(date.ToUnixSeconds()) {}

QZAnalyticsValue::QZAnalyticsValue(Color color)
    : kind(Kind::Colour), plain(Data::List({color.r, color.g, color.b, color.a})) {}

QZAnalyticsValue QZAnalyticsValue::List(std::vector<QZAnalyticsValue> elements) {
    QZAnalyticsValue value;
    value.kind = Kind::Collection;
    value.elements = std::move(elements);
    return value;
}

DateTime QZAnalyticsValue::Date() const {
    return DateTime::FromUnixSeconds(kind == Kind::Date ? plain.AsDouble() : 0);
}

// Collections join their members' texts without quotes, so 1 and a give [1, a], and a null member
// leaves an empty place.
std::string QZAnalyticsValue::ToString() const {
    switch (kind) {
    case Kind::Null: return {};
    case Kind::Bool: return plain.AsBool() ? "true" : "false";
    case Kind::Number:
        // The stored width is kept for printing: 0.1f prints as 0.1, but widened to double it
        // would print as 0.10000000149011612.
        if (plain.GetKind() == Data::Kind::Integer) return fmt::format("{}", plain.AsInt());
        if (plain.GetKind() == Data::Kind::Float) return fmt::format("{}", plain.AsFloat());
        return fmt::format("{}", plain.AsDouble());
    case Kind::LongNumber: return fmt::format("{}", plain.AsLong());
    case Kind::Text:
    case Kind::Json: return plain.AsText();
    case Kind::Date: return Date().Format("%Y-%m-%d %H:%M:%S");
    case Kind::Colour:
        return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", plain[0].AsFloat(), plain[1].AsFloat(),
                           plain[2].AsFloat(), plain[3].AsFloat());
    case Kind::Collection: {
        std::vector<std::string> texts;
        for (const QZAnalyticsValue& element : elements) texts.push_back(element.ToString());
        return "[" + Join(texts, ", ") + "]";
    }
    }
    return {};
}

QZAnalyticsValue QZAnalyticsValue::FromData(const Data& data) {
    switch (data.GetKind()) {
    case Data::Kind::Null: return {};
    case Data::Kind::Bool: return data.AsBool();
    case Data::Kind::Integer: {
        const std::int64_t whole = data.AsLong();
        // Whole numbers that fit an int become Number and larger ones LongNumber: 2147483647 is a
        // Number, 2147483648 a LongNumber. Services may treat the two kinds differently.
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()) return int(whole);
        return whole;
    }
    case Data::Kind::Float: return data.AsFloat();
    case Data::Kind::Double: return data.AsDouble();
    case Data::Kind::Text: return data.AsText();
    case Data::Kind::List: {
        std::vector<QZAnalyticsValue> elements;
        for (const Data& entry : data) elements.push_back(FromData(entry));
        return List(std::move(elements));
    }
    case Data::Kind::Map: return QZAnalyticsJsonStringObject{Json::Write(data)};
    }
    return {};
}

// Only the top level becomes parameters: a member that is itself a map arrives as one JSON text.
QZAnalyticsParameters ToAnalyticsParameters(const Data& map) {
    QZAnalyticsParameters parameters;
    if (!map.IsMap()) return parameters;
    for (const Data& member : map) parameters.emplace_back(member.Key(), QZAnalyticsValue::FromData(member));
    return parameters;
}
