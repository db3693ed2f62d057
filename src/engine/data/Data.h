#pragma once

#include "engine/base/Failure.h"

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

/// Where a value was written. `file` lives as long as the process.
struct Origin {
    const std::string* file = nullptr;
    int line = 0;

    static Origin In(std::string_view file, int line = 0);
    /// Throws "file:line: problem".
    [[noreturn]] void Reject(std::string_view problem) const;
    /// Logs "file:line: problem" as an error, and goes on.
    void Report(std::string_view problem) const;
};

/// A value read from YAML or JSON, or to be written as JSON. Maps keep their order. Iterating gives the entries of
/// a list or the members of a map, which know their Key().
class Data {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Float, Double, Text, List, Map };

    Data() = default;
    Data(std::nullptr_t) {}
    Data(std::same_as<bool> auto value) : kind(Kind::Bool), whole(value) {}
    Data(int value) : kind(Kind::Integer), whole(value) {}
    Data(std::int64_t value) : kind(Kind::Integer), whole(value) {}
    Data(float value) : kind(Kind::Float), real(value) {}
    Data(double value) : kind(Kind::Double), real(value) {}
    Data(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    Data(std::string_view value) : kind(Kind::Text), text(value) {}
    Data(const char* value) : kind(Kind::Text), text(value) {}

    static Data List(std::vector<Data> entries = {});
    static Data Map(std::initializer_list<std::pair<std::string_view, Data>> members = {});
    /// An unquoted YAML scalar: a number, bool or null when it looks like one, which AsText gives back as spelt.
    static Data FromPlain(std::string spelling);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Float || kind == Kind::Double; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // These throw, naming the file and line, when the value is something else.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsText() const;
    /// As AsText, without the copy.
    std::string_view TextView() const;

    // These never throw.
    bool BoolOr(bool fallback) const;
    int IntOr(int fallback) const;
    double NumberOr(double fallback) const;
    std::string TextOr(std::string_view fallback = {}) const;

    int Size() const { return int(items.size()); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    /// Null when there is no such member or entry.
    const Data& operator[](std::string_view name) const;
    const Data& operator[](int index) const;
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

    /// Makes this a map, and replaces or appends the member.
    Data& Set(std::string_view name, Data value);
    /// As Set, for a name known to be new.
    Data& Append(std::string name, Data value);
    /// Makes this a list, and appends.
    Data& Add(Data value);
    void Remove(std::string_view name);
    void Reserve(int count) { items.reserve(count); }
    /// Maps merge member by member; anything else replaces. This keeps its key.
    void Overlay(const Data& over);

    const std::string& Key() const { return key; }
    Origin GetOrigin() const { return {file, line}; }
    void SetOrigin(Origin origin);
    [[noreturn]] void Reject(std::string_view problem) const { GetOrigin().Reject(problem); }
    void Report(std::string_view problem) const { GetOrigin().Report(problem); }

    bool operator==(const Data& other) const;

private:
    friend class WriteContext;
    friend class JsonPrinter;
    friend class JsonReader;
    friend class ValueImage;
    [[noreturn]] void Expected(std::string_view what) const;

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    union {
        std::int64_t whole = 0;
        double real;
    };
    std::string key;
    std::string text;
    std::vector<Data> items;
};
