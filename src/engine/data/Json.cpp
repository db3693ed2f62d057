#include "engine/data/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t DeepestNesting = 256;

/// Receives the parser's events.
class TreeBuilder {
public:
    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        return value > std::uint64_t(INT64_MAX) ? Put(double(value)) : Put(std::int64_t(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) {
        nextKey = name;
        return true;
    }
    bool start_object(size_t) { return Open(Data::Map()); }
    bool start_array(size_t) { return Open(Data::List()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        Fail("malformed JSON at byte {}", position);
    }

    Data root;

private:
    Data& Place(Data&& value) {
        if (open.empty()) return root = std::move(value);
        Data& parent = *open.back();
        return parent.IsMap() ? parent.Append(std::move(nextKey), std::move(value)) : parent.Add(std::move(value));
    }
    bool Put(Data value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Data container) {
        if (open.size() == DeepestNesting) Fail("JSON nested too deeply");
        container.Reserve(4);
        open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Data*> open;
    std::string nextKey;
};

class Writer {
public:
    explicit Writer(Json::Layout layout) : isIndented(layout == Json::Layout::Indented) {}

    void Value(const Data& data, int depth) {
        switch (data.GetKind()) {
        case Data::Kind::Null: out += "null"; break;
        case Data::Kind::Bool: out += data.AsBool() ? "true" : "false"; break;
        case Data::Kind::Integer: out += std::to_string(data.AsLong()); break;
        case Data::Kind::Float: Real(float(data.AsDouble())); break;
        case Data::Kind::Double: Real(data.AsDouble()); break;
        case Data::Kind::Text: Text(data.AsText()); break;
        case Data::Kind::List: Container(data, '[', ']', depth); break;
        case Data::Kind::Map: Container(data, '{', '}', depth); break;
        }
    }

    std::string out;

private:
    template <class T> void Real(T number) {
        char digits[40];
        // JSON cannot spell these, and a file that does not parse again is worse than a wrong number.
        if (!std::isfinite(number)) number = 0;
        const std::string_view text(digits, std::to_chars(digits, std::end(digits), number).ptr);
        out += text;
        if (text.find_first_of(".e") == text.npos) out += ".0";
    }

    void Text(const std::string& text) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            out += '"';
            out += text;
            out += '"';
        } else {
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    void NewLine(int depth) {
        if (isIndented) out.append(1, '\n').append(size_t(depth) * 4, ' ');
    }

    void Container(const Data& data, char opening, char closing, int depth) {
        out += opening;
        bool isFirst = true;
        for (const Data& entry : data) {
            if (!std::exchange(isFirst, false)) out += ',';
            NewLine(depth + 1);
            if (data.IsMap()) {
                Text(entry.Key());
                out += isIndented ? ": " : ":";
            }
            Value(entry, depth + 1);
        }
        if (!isFirst) NewLine(depth);
        out += closing;
    }

    bool isIndented;
};

} // namespace

Data Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<Data> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::string Json::Write(const Data& data, Layout layout) {
    Writer writer(layout);
    writer.Value(data, 0);
    return std::move(writer.out);
}
