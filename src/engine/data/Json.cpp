#include "engine/data/Json.h"

#include "engine/data/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace {

/// Which bytes stand for themselves between quotes. Nearly every byte of a save file is looked up here.
constexpr auto PlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = ' '; byte < 0x80; ++byte) plain[size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

bool IsPlain(char c) {
    return PlainBytes[static_cast<unsigned char>(c)];
}

/// The bytes that open or close a map, list or text.
constexpr auto StructuralBytes = [] {
    std::array<bool, 256> structural{};
    for (const unsigned char c : {'{', '}', '[', ']', '"'}) structural[c] = true;
    return structural;
}();

/// The end of the run of plain bytes that starts at `from`, looked at eight at a time.
[[gnu::always_inline]] inline const char* PlainRunEnd(const char* from, const char* end) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    constexpr std::uint64_t Highs = 0x8080808080808080ull;
    const auto hasZero = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };
    while (end - from >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, 8);
        // A control character, a byte of a multi-byte character, a quote or a backslash.
        const std::uint64_t special = ((word - Ones * ' ') & ~word & Highs) | (word & Highs) |
                                      hasZero(word ^ (Ones * '"')) | hasZero(word ^ (Ones * '\\'));
        if (special) break;
        from += 8;
    }
    while (from != end && IsPlain(*from)) ++from;
    return from;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

// The tree is read in one pass over the text. A save file is mostly plain keys, numbers and short texts, and a
// reader that went character by character through a general lexer took longer than the rest of loading together.

Data JsonReader::Document() {
    Data root;
    Value(root, 0);
    Finish();
    return root;
}

void JsonReader::Finish() {
    SkipSpace();
    if (at != text.size()) Malformed();
}

void JsonReader::Malformed() const {
    Fail("malformed JSON at byte {}", at);
}

void JsonReader::Abandon() const {
    Fail("the data at byte {} is read as a tree", at);
}

char JsonReader::PeekPastSpace() {
    SkipSpace();
    if (at == text.size()) Malformed();
    return text[at];
}

bool JsonReader::TakeNull() {
    if (Peek() != 'n') return false;
    Word("null");
    return true;
}

void JsonReader::Member(Data& into) {
    into.key = key;
    Value(into, depth);
}

void JsonReader::Skip() {
    Data skipped;
    Value(skipped, depth);
}

void JsonReader::Text(std::string& into) {
    if (Peek() != '"') Malformed();
    String(into);
}

void JsonReader::Open(char bracket) {
    if (depth == DeepestNesting) Fail("JSON nested too deeply");
    Expect(bracket);
    ++depth;
    isFresh = true;
}

bool JsonReader::StepInside(char closing) {
    const bool isFirst = std::exchange(isFresh, false);
    if (Take(closing)) return --depth, false;
    if (!isFirst) Expect(',');
    return true;
}

void JsonReader::BeginMap() {
    Open('{');
}

bool JsonReader::NextMember() {
    if (!StepInside('}')) return false;
    Name();
    return true;
}

void JsonReader::Name() {
    if (Peek() != '"') Malformed();
    const char* const first = text.data() + at + 1;
    const char* const last = PlainRunEnd(first, text.data() + text.size());
    if (last != text.data() + text.size() && *last == '"') {
        key = {first, size_t(last - first)};
        isKeySpelled = false;
        at = size_t(last - text.data()) + 1;
    } else {
        spelled.clear();
        String(spelled);
        key = spelled;
        isKeySpelled = true;
    }
    Expect(':');
}

bool JsonReader::NextMember(std::string_view expected) {
    if (!StepInside('}')) return false;
    SkipSpace();
    // The expected name has neither quotes nor escapes, so the text that spells it and a quote is that name.
    const size_t closing = at + expected.size() + 1;
    const auto isSpelled = [&] {
        // Names are short: comparing them byte by byte costs less than a call of the library.
        for (size_t i = 0; i != expected.size(); ++i)
            if (text[at + 1 + i] != expected[i]) return false;
        return true;
    };
    if (closing < text.size() && text[at] == '"' && text[closing] == '"' && isSpelled()) {
        key = text.substr(at + 1, expected.size());
        isKeySpelled = false;
        at = closing + 1;
        Expect(':');
    } else {
        Name();
    }
    return true;
}

std::optional<JsonNumber> JsonReader::TakeNumber() {
    const char c = Peek();
    if (c != '-' && (c < '0' || c > '9')) return std::nullopt;
    return Number();
}

std::optional<std::string_view> JsonReader::TakePlainText() {
    if (Peek() != '"') return std::nullopt;
    const char* const first = text.data() + at + 1;
    const char* const end = text.data() + text.size();
    const char* const last = PlainRunEnd(first, end);
    if (last == end || *last != '"') return std::nullopt;
    at = size_t(last - text.data()) + 1;
    return std::string_view(first, size_t(last - first));
}

void JsonReader::Return(const Place& place) {
    // A name with escapes has been spelled over since.
    if (place.isKeySpelled) Abandon();
    at = place.at;
    depth = place.depth;
    isFresh = place.isFresh;
    isKeySpelled = false;
    key = place.key;
}

void JsonReader::BeginList() {
    Open('[');
}

bool JsonReader::NextEntry() {
    if (!StepInside(']')) return false;
    key = {};
    isKeySpelled = false;
    return true;
}

JsonMarkers JsonReader::PeekMarkers() {
    JsonMarkers found;
    const size_t start = at;
    // Only the members of the map itself are looked at: the rest is stepped over by its brackets and quotes, which
    // is all that well-formed text needs. Reading it afterwards finds any fault.
    int level = 0;
    while (at < text.size()) {
        // Most bytes are none of these.
        while (at < text.size() && !StructuralBytes[static_cast<unsigned char>(text[at])]) ++at;
        if (at == text.size()) break;
        const char c = text[at];
        if (c == '{' || c == '[') {
            ++level;
        } else if (c == '}' || c == ']') {
            if (--level == 0) break;
        } else if (c == '"') {
            const size_t quote = at;
            bool isEscaped = false;
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                at = size_t(PlainRunEnd(text.data() + at, text.data() + text.size()) - text.data());
                if (at == text.size() || text[at] == '"') break;
                if (text[at] == '\\') isEscaped = true, ++at;
            }
            if (at >= text.size()) break;
            const std::string_view spelling = text.substr(quote + 1, at - quote - 1);
            ++at;
            if (level != 1 || (!isEscaped && !spelling.starts_with('$'))) continue;
            SkipSpace();
            if (at == text.size() || text[at] != ':') continue;
            const size_t colon = at;
            std::string name(spelling);
            if (isEscaped) {
                at = quote;
                name.clear();
                String(name);
            }
            at = colon + 1;
            std::optional<Data>* const marker = name == "$type"  ? &found.type
                                                : name == "$id"  ? &found.id
                                                : name == "$ref" ? &found.ref
                                                                 : nullptr;
            if (marker && !*marker) Value(marker->emplace(), depth + 1);
            continue;
        }
        ++at;
    }
    at = start;
    return found;
}

bool JsonReader::IsReference() {
    const size_t start = at;
    Expect('{');
    SkipSpace();
    const bool isReference = text.substr(at).starts_with(R"("$ref")");
    at = start;
    return isReference;
}

void JsonReader::NoteMarker(JsonMarkers& markers) {
    std::optional<Data>* const marker = key == "$type"  ? &markers.type
                                        : key == "$id"  ? &markers.id
                                        : key == "$ref" ? &markers.ref
                                                        : nullptr;
    if (marker && !*marker)
        Value(marker->emplace(), depth);
    else
        Skip();
}

void JsonReader::Word(std::string_view word) {
    if (text.substr(at, word.size()) != word) Malformed();
    at += word.size();
}

// Each value is read into its place in the tree: a save file holds some hundred thousand of them, and moving
// each from a temporary into its map cost more than reading it.
void JsonReader::Value(Data& into, size_t depth) {
    switch (Peek()) {
    case '{': return Object(into, depth);
    case '[': return Array(into, depth);
    case '"': into.kind = Data::Kind::Text; return String(into.text);
    case 't':
        Word("true");
        into.kind = Data::Kind::Bool;
        into.whole = 1;
        return;
    case 'f':
        Word("false");
        into.kind = Data::Kind::Bool;
        into.whole = 0;
        return;
    case 'n': return Word("null");
    default: {
        const JsonNumber number = Number();
        into.kind = number.isWhole ? Data::Kind::Integer : Data::Kind::Double;
        if (number.isWhole)
            into.whole = number.whole;
        else
            into.real = number.real;
    }
    }
}

void JsonReader::Object(Data& map, size_t depth) {
    if (depth == DeepestNesting) Fail("JSON nested too deeply");
    ++at;
    map.kind = Data::Kind::Map;
    if (Take('}')) return;
    map.items.reserve(4);
    while (true) {
        if (Peek() != '"') Malformed();
        MakeRoom(map, depth);
        Data& member = map.items.emplace_back();
        String(member.key);
        Expect(':');
        Value(member, depth + 1);
        if (Take('}')) return NoteSize(map, depth);
        Expect(',');
    }
}

void JsonReader::Array(Data& list, size_t depth) {
    if (depth == DeepestNesting) Fail("JSON nested too deeply");
    ++at;
    list.kind = Data::Kind::List;
    if (Take(']')) return;
    list.items.reserve(4);
    while (true) {
        MakeRoom(list, depth);
        Value(list.items.emplace_back(), depth + 1);
        if (Take(']')) return NoteSize(list, depth);
        Expect(',');
    }
}

/// Records of one kind stand side by side: one that outgrows the first room is given that which the last one at
/// its depth took, within a few members, as each step of growing it moves all that it holds. Small maps and
/// empty ones cost no more than they did.
void JsonReader::MakeRoom(Data& container, size_t depth) const {
    if (container.items.size() == 4 && lastSizes[depth] > 4) container.items.reserve(lastSizes[depth]);
}

void JsonReader::NoteSize(const Data& container, size_t depth) {
    lastSizes[depth] = std::uint8_t(std::min<size_t>(container.items.size(), MostRoom));
}

JsonNumber JsonReader::Number() {
    const size_t start = at;
    // Up to 19 digits fit a 64-bit integer without overflow.
    std::uint64_t mantissa = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    const auto digits = [&](bool isFraction) {
        const size_t first = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            if (mantissa == 0 && text[at] == '0' && !isFraction) continue;
            if (++digitCount <= 19) mantissa = mantissa * 10 + std::uint64_t(text[at] - '0');
            fractionDigits += isFraction;
        }
        if (at == first) Malformed();
    };
    const bool isNegative = text[at] == '-';
    if (isNegative) ++at;
    if (at < text.size() && text[at] == '0')
        ++at;
    else
        digits(false);
    bool isWhole = true;
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits(true);
        isWhole = false;
    }
    bool hasExponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) Malformed();
        isWhole = false;
        hasExponent = true;
    }
    // Most numbers of a save are short decimals. A mantissa and a power of ten that doubles hold exactly give
    // the correctly rounded value in one division, as the general conversion would.
    constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!isWhole && !hasExponent && digitCount <= 15 && fractionDigits <= 22 && !(isNegative && mantissa == 0)) {
        const double real = double(mantissa) / Powers[fractionDigits];
        return {.real = isNegative ? -real : real};
    }
    const char* const first = text.data() + start;
    const char* const last = text.data() + at;
    if (std::int64_t whole = 0; isWhole && std::from_chars(first, last, whole).ec == std::errc())
        return {.isWhole = true, .whole = whole};
    double real = 0;
    if (std::from_chars(first, last, real).ec != std::errc()) {
        // Out of range: too small a number is read as zero, but too large a one cannot be kept.
        real = std::strtod(std::string(first, last).c_str(), nullptr);
        if (!std::isfinite(real)) Malformed();
    }
    return {.real = real};
}

void JsonReader::String(std::string& out) {
    ++at;
    const char* const end = text.data() + text.size();
    while (true) {
        const char* const run = text.data() + at;
        const char* const next = PlainRunEnd(run, end);
        out.append(run, next);
        at = size_t(next - text.data());
        if (at == text.size()) Malformed();
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"') {
            ++at;
            return;
        }
        if (c == '\\')
            Escape(out);
        else if (c >= 0x80)
            MultiByte(out);
        else
            Malformed();
    }
}

void JsonReader::Escape(std::string& out) {
    if (++at == text.size()) Malformed();
    const char c = text[at++];
    switch (c) {
    case '"':
    case '\\':
    case '/': out += c; return;
    case 'b': out += '\b'; return;
    case 'f': out += '\f'; return;
    case 'n': out += '\n'; return;
    case 'r': out += '\r'; return;
    case 't': out += '\t'; return;
    case 'u': break;
    default: Malformed();
    }
    char32_t code = Hex();
    if (code >= 0xD800 && code < 0xDC00) {
        // A character beyond the first plane comes as two halves.
        if (text.substr(at, 2) != "\\u") Malformed();
        at += 2;
        const char32_t low = Hex();
        if (low < 0xDC00 || low >= 0xE000) Malformed();
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code < 0xE000) {
        Malformed();
    }
    AppendUtf8(out, code);
}

char32_t JsonReader::Hex() {
    if (text.size() - at < 4) Malformed();
    unsigned value = 0;
    if (std::from_chars(text.data() + at, text.data() + at + 4, value, 16).ptr != text.data() + at + 4) Malformed();
    at += 4;
    return value;
}

/// One character of well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
void JsonReader::MultiByte(std::string& out) {
    const auto byte = [&](size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    const unsigned lead = byte(0);
    unsigned low = 0x80, high = 0xBF;
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        Malformed();
    if (byte(1) < low || byte(1) > high) Malformed();
    for (size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) Malformed();
    out.append(text.substr(at, length));
    at += length;
}

Data Json::Parse(std::string_view text) {
    return JsonReader(text).Document();
}

std::optional<Data> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::string Json::Write(const Data& data, Layout layout) {
    JsonPrinter out(layout == Layout::Indented);
    out.Value(data);
    return out.Finish();
}

void JsonPrinter::Whole(std::int64_t number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

namespace {

template <class T> void AppendReal(std::string& out, T number) {
    char digits[40];
    // JSON cannot spell these, and a file that does not parse again is worse than a wrong number.
    if (!std::isfinite(number)) number = 0;
    char* last = nullptr;
    // Most numbers of a save are whole ones, many of them zero. Below 100,000 the shortest spelling of one is its
    // digits, which are quicker to find.
    if (std::abs(number) < T(100000) && number == T(int(number))) {
        char* first = digits;
        if (number == 0 && std::signbit(number)) *first++ = '-';
        last = std::to_chars(first, std::end(digits) - 2, int(number)).ptr;
    } else {
        last = std::to_chars(digits, std::end(digits) - 2, number).ptr;
        if (std::any_of(digits, last, [](char c) { return c == '.' || c == 'e'; })) {
            out.append(digits, last);
            return;
        }
    }
    *last++ = '.';
    *last++ = '0';
    out.append(digits, last);
}

} // namespace

void JsonPrinter::Real(float number) {
    AppendReal(out, number);
}

void JsonPrinter::Real(double number) {
    AppendReal(out, number);
}

void JsonPrinter::Text(std::string_view text) {
    if (PlainRunEnd(text.data(), text.data() + text.size()) == text.data() + text.size()) {
        // Appending costs a call of the library each time: a short text goes in at once, with its quotes.
        char quoted[64];
        if (text.size() + 2 > sizeof quoted) {
            out.append(1, '"').append(text).append(1, '"');
            return;
        }
        quoted[0] = '"';
        std::memcpy(quoted + 1, text.data(), text.size());
        quoted[text.size() + 1] = '"';
        out.append(quoted, text.size() + 2);
    } else {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void JsonPrinter::Value(const Data& data) {
    switch (data.GetKind()) {
    case Data::Kind::Null: Null(); break;
    case Data::Kind::Bool: Bool(data.AsBool()); break;
    case Data::Kind::Integer: Whole(data.AsLong()); break;
    case Data::Kind::Float: Real(float(data.AsDouble())); break;
    case Data::Kind::Double: Real(data.AsDouble()); break;
    case Data::Kind::Text: Text(data.TextView()); break;
    case Data::Kind::List:
        BeginList();
        for (const Data& entry : data) {
            Entry();
            Value(entry);
        }
        EndList();
        break;
    case Data::Kind::Map:
        BeginMap();
        Members(data);
        // A record that a codec wrote as a value carries its number.
        if (data.whole > 0) NotePlace(int(data.whole));
        EndMap();
        break;
    }
}

void JsonPrinter::Members(const Data& map) {
    for (const Data& member : map) {
        Key(member.Key());
        Value(member);
    }
}

void JsonPrinter::Kept(const void* instance, const KeptAsRead& kept) {
    const Data& original = kept.Original();
    // Only a map can carry the "$id" that a second place would refer to.
    if (!original.IsMap()) return Value(original);
    const auto [number, isNew] = context.Reach(instance);
    BeginMap();
    if (isNew) {
        Members(original);
        NotePlace(number);
    } else {
        ++references;
        Key("$ref");
        Text(context.IdOf(number));
    }
    EndMap();
}

void JsonPrinter::Reference(int number) {
    ++references;
    BeginMap();
    Key("$ref");
    Text(context.IdOf(number));
    EndMap();
}

void JsonPrinter::Shared(const void* instance, const std::type_info& actual, const TypeInfo& declared) {
    const auto [number, isNew] = context.Reach(instance);
    if (!isNew) return Reference(number);
    const TypeInfo* type = TypeInfo::Find(actual);
    if (!type) Fail("{} has no Describe, so it cannot be written", ClassName(actual));
    BeginMap();
    if (reuse && !isInRecord)
        ReusedRecordMembers(instance, *type, declared, number);
    else
        RecordMembers(instance, *type, declared);
    NotePlace(number);
    EndMap();
}

void JsonPrinter::RecordMembers(const void* instance, const TypeInfo& type, const TypeInfo& declared) {
    type.PrintMembers(instance, *this);
    const DeclaredFields* part = type.DeclaredPartOf(const_cast<void*>(instance));
    if (part && !part->storedName.empty()) {
        Key("$type");
        Text(part->storedName);
    } else if (&type != &declared) {
        Key("$type");
        Text(type.StoredName());
    }
}

void JsonPrinter::ReusedRecordMembers(const void* instance, const TypeInfo& type, const TypeInfo& declared,
                                      int number) {
    ValueImage& image = reuse->image;
    image.Clear();
    image.Add(&declared);
    image.Add(&type);
    type.ImageMembers(instance, image);
    const size_t start = out.size();
    const int depth = int(isFirst.size());
    // The records within are numbered on from this one, as printing them would, and none of them may have been
    // printed already: that would make it a "$ref".
    if (const PrintedRecords::Text* known = image.IsFit() ? reuse->Find(image.Bytes()) : nullptr;
        known && context.AreAllNew(image.Records())) {
        out.append(known->text);
        if (!known->text.empty()) isFirst.back() = 0;
        for (const void* record : image.Records()) context.Reach(record);
        for (const RecordEnd& end : known->ends)
            places.push_back({start + end.at, number + end.number, depth + end.depth, end.isEmpty});
        return;
    }

    const size_t firstEnd = places.size();
    const int referencesBefore = references;
    isInRecord = true;
    RecordMembers(instance, type, declared);
    isInRecord = false;
    if (!image.IsFit() || references != referencesBefore) return;
    PrintedRecords::Text printed{out.substr(start), {}};
    printed.ends.reserve(places.size() - firstEnd);
    for (auto end = places.begin() + std::ptrdiff_t(firstEnd); end != places.end(); ++end)
        printed.ends.push_back({end->at - start, end->number - number, end->depth - depth, end->isEmpty});
    reuse->Keep(image.Bytes(), std::move(printed));
}

JsonPrinter::JsonPrinter(PrintedRecords& reuse)
    : out(std::move(reuse.spare)), isIndented(false), places(std::move(reuse.ends)), reuse(&reuse) {
    out.clear();
    places.clear();
    reuse.Restart();
    context.Expect(reuse.records);
}

std::string JsonPrinter::Finish() {
    if (!context.HasIds()) return std::move(out);
    std::string whole;
    WithIds(whole);
    return whole;
}

const std::string& JsonPrinter::FinishKept() {
    reuse->ForgetUnused();
    std::string& last = reuse->last;
    if (context.HasIds()) {
        last.clear();
        WithIds(last);
    } else {
        last.swap(out);
    }
    reuse->spare = std::move(out);
    reuse->ends = std::move(places);
    reuse->records = context.Count();
    return last;
}

void JsonPrinter::WithIds(std::string& whole) const {
    whole.reserve(out.size() + places.size() * 16);
    const auto newLine = [&](int depth) {
        if (isIndented) whole.append(1, '\n').append(size_t(depth) * 4, ' ');
    };
    size_t copied = 0;
    for (const RecordEnd& place : places) {
        const int* id = context.FindId(place.number);
        if (!id) continue;
        whole.append(out, copied, place.at - copied);
        copied = place.at;
        // The last member of the map.
        if (!place.isEmpty) whole += ',';
        newLine(place.depth);
        whole.append(isIndented ? R"("$id": ")" : R"("$id":")").append(std::to_string(*id)).append(1, '"');
        if (place.isEmpty) newLine(place.depth - 1);
    }
    whole.append(out, copied);
}
