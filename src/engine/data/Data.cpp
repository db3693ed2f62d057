/*
 * Keeps a tree of loosely typed values, in which `kind` says where the content lies and map
 * members are entries of `items` that carry their own key, so lookups scan in order. The strict
 * readers fail through Expected, which names the key and origin, while those with a fallback
 * return it instead. Indexing a missing member gives one shared null, and adding to a value of
 * another kind first turns it into a map or list.
 */
#include "engine/data/Data.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace {

// Handing out a reference to this null lets `data["a"]["b"]` run through a missing `a`. It has no
// key or origin, so a failure raised on it names neither.
const Data& Nothing() {
    static const Data nothing{};
    return nothing;
}

bool FitsInt(double number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

Origin Origin::In(std::string_view file, int line) {
    static std::mutex mutex;
    // A set never moves its elements, so the pointers handed out hold as more files are added. It
    // is never destroyed, so they also hold while the process shuts down.
    static auto* const names = new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return {&*names->emplace(file).first, line};
}

void Origin::Reject(std::string_view problem) const {
    if (!file) Fail("{}", problem);
    if (line == 0) Fail("{}: {}", *file, problem);
    Fail("{}:{}: {}", *file, line, problem);
}

void Origin::Report(std::string_view problem) const {
    if (!file)
        Log::Error("{}", problem);
    else if (line == 0)
        Log::Error("{}: {}", *file, problem);
    else
        Log::Error("{}:{}: {}", *file, line, problem);
}

Data Data::List(std::vector<Data> entries) {
    Data list;
    list.kind = Kind::List;
    list.items = std::move(entries);
    return list;
}

Data Data::Map(std::initializer_list<std::pair<std::string_view, Data>> members) {
    Data map;
    map.kind = Kind::Map;
    for (const auto& [name, value] : members) map.Set(name, value);
    return map;
}

Data Data::FromPlain(std::string spelling) {
    Data data;
    if (spelling.empty() || spelling == "~" || spelling == "null") return data;
    if (spelling == "true" || spelling == "false")
        data = spelling == "true";
    else if (const auto integer = ParseLong(spelling))
        data = *integer;
    else if (const auto number = ParseNumber(spelling))
        data = *number;
    else
        data.kind = Kind::Text;
    // Comes after the assignments above, since each replaces the whole of `data`, text included.
    // `1.50` becomes the number 1.5 yet keeps its spelling.
    data.text = std::move(spelling);
    return data;
}

void Data::Expected(std::string_view what) const {
    Reject(key.empty() ? fmt::format("expected {}", what) : fmt::format("'{}' must be {}", key, what));
}

bool Data::AsBool() const {
    if (!IsBool()) Expected("true or false");
    return whole != 0;
}

int Data::AsInt() const {
    const std::int64_t number = AsLong();
    if (!FitsInt(double(number))) Expected("a smaller number");
    return int(number);
}

std::int64_t Data::AsLong() const {
    if (kind == Kind::Integer) return whole;
    // NaN differs from its own floor, and infinity fails the last test. 9e18 lies below 2^63,
    // about 9.22e18, so the cast cannot overflow.
    if (!IsNumber() || real != std::floor(real) || std::abs(real) > 9e18) Expected("a whole number");
    return std::int64_t(real);
}

float Data::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) Expected("a smaller number");
    return float(number);
}

double Data::AsDouble() const {
    if (!IsNumber()) Expected("a number");
    return kind == Kind::Integer ? double(whole) : real;
}

std::string Data::AsText() const {
    // Numbers and bools from FromPlain carry their spelling and pass; those built from a C++ value
    // have none and are refused.
    if (!IsText() && text.empty()) Expected("a text");
    return text;
}

std::string_view Data::TextView() const {
    if (!IsText() && text.empty()) Expected("a text");
    return text;
}

bool Data::BoolOr(bool fallback) const {
    return IsBool() ? AsBool() : fallback;
}

int Data::IntOr(int fallback) const {
    // Drops a fraction where AsInt would throw: 2.7 gives 2. A number outside the range of int
    // gives the fallback.
    return IsNumber() && FitsInt(AsDouble()) ? int(AsDouble()) : fallback;
}

double Data::NumberOr(double fallback) const {
    return IsNumber() ? AsDouble() : fallback;
}

std::string Data::TextOr(std::string_view fallback) const {
    return IsText() || !text.empty() ? text : std::string(fallback);
}

const Data* Data::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const Data& member : items)
        if (member.key == name) return &member;
    return nullptr;
}

Data* Data::Find(std::string_view name) {
    return const_cast<Data*>(std::as_const(*this).Find(name));
}

const Data& Data::operator[](std::string_view name) const {
    const Data* member = Find(name);
    return member ? *member : Nothing();
}

const Data& Data::operator[](int index) const {
    return index >= 0 && index < Size() ? items[index] : Nothing();
}

Data& Data::Set(std::string_view name, Data value) {
    Data* member = Find(name);
    if (!member) return Append(std::string(name), std::move(value));
    // The assignment below replaces the key too, so `value` must have it first.
    value.key = name;
    return *member = std::move(value);
}

Data& Data::Append(std::string name, Data value) {
    // A leftover `whole` above 0 would make JsonPrinter::Value take the new map for a numbered
    // record.
    if (!IsMap()) items.clear(), text.clear(), whole = 0, kind = Kind::Map;
    value.key = std::move(name);
    return items.emplace_back(std::move(value));
}

Data& Data::Add(Data value) {
    if (!IsList()) items.clear(), text.clear(), whole = 0, kind = Kind::List;
    value.key.clear();
    return items.emplace_back(std::move(value));
}

void Data::Remove(std::string_view name) {
    if (IsMap()) std::erase_if(items, [&](const Data& member) { return member.key == name; });
}

void Data::Overlay(const Data& over) {
    if (!IsMap() || !over.IsMap()) {
        // Copied before anything changes, as `over` may be part of this very tree. The copy brings
        // its origin along; only the key stays.
        Data replacement = over;
        replacement.key = std::move(key);
        *this = std::move(replacement);
        return;
    }
    // {a: 1, b: {c: 2}} overlaid with {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}.
    for (const Data& member : over) {
        if (Data* own = Find(member.key))
            own->Overlay(member);
        else
            items.push_back(member);
    }
}

void Data::SetOrigin(Origin origin) {
    file = origin.file;
    line = origin.line;
}

namespace {

/// For two maps of the same size. A text may name a key twice: each is matched with the one of that key in the other
/// that comes as often after others of its key.
bool HaveEqualMembers(const Data& one, const Data& other) {
    const auto isSameKey = [](const Data& a, const Data& b) { return a.Key() == b.Key(); };
    if (std::ranges::equal(one, other, isSameKey)) return std::ranges::equal(one, other);
    for (auto member = one.begin(); member != one.end(); ++member) {
        const auto isNamesake = [&](const Data& m) { return m.Key() == member->Key(); };
        // For keys a, b, a against a, a, b, the last member has one namesake before it, so `rank`
        // is 1: the first a in `other` lowers it to 0 and the second is the match.
        auto rank = std::count_if(one.begin(), member, isNamesake);
        const auto match = std::ranges::find_if(other, [&](const Data& m) { return isNamesake(m) && rank-- == 0; });
        if (match == other.end() || !(*match == *member)) return false;
    }
    return true;
}

} // namespace

bool Data::operator==(const Data& other) const {
    // An Integer 1 equals a Double 1.0, and spellings kept by FromPlain do not count.
    if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
    if (kind != other.kind || Size() != other.Size()) return false;
    if (IsMap()) return HaveEqualMembers(*this, other);
    return IsBool() ? whole == other.whole : text == other.text && items == other.items;
}
