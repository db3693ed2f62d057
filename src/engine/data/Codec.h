#pragma once

#include "engine/base/Math.h"
#include "engine/base/QuickCast.h"
#include "engine/data/Enum.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TypeInfo.h"

#include <cstring>
#include <unordered_map>

class Object;

/// A record kept as the data had it, because this build cannot read it: written back unchanged, for the program
/// that knows it. A record class offers to keep such data with `static std::shared_ptr<T> KeepUnreadable(const Data&
/// original, const std::string& problem)`, which makes a subclass of itself that is also a KeptAsRead.
class KeptAsRead {
public:
    virtual ~KeptAsRead() = default;
    /// Without the "$id" that it had, which the writer gives anew.
    virtual const Data& Original() const = 0;
};

class ReadContext {
public:
    using Test = bool (*)(Tracked&);
    /// Keeps what cannot be read, as the declared type.
    using Keep = std::shared_ptr<void> (*)(const Data& original, const std::string& problem);

    /// The object or component that a path names, seen from `self`.
    Tracked* Resolve(const Data& path, Test fits, const std::type_info& wanted) const;
    /// The fitting object or component that is named like a field, else the one on `self`.
    Tracked* Derive(std::string_view fieldName, Test fits) const;
    /// Reads a record that others may share, honouring "$type", "$id" and "$ref". With `keep`, a record that cannot
    /// be read is kept as it stands, and a reference that leads nowhere is null.
    std::shared_ptr<void> ReadShared(const Data& data, const TypeInfo& declared, std::shared_ptr<void> (*own)(void*),
                                     Keep keep = nullptr);
    /// As ReadShared, straight from the text.
    std::shared_ptr<void> ScanShared(JsonReader& in, const TypeInfo& declared, std::shared_ptr<void> (*own)(void*),
                                     Keep keep = nullptr);

    /// Hand-written data: an unknown or missing field is an error, and null leaves a field as it is.
    bool isStrict = false;
    /// A first reading that gives up at the first fault, for the tree to read the data again and tell what is wrong
    /// or keep what cannot be read: nothing is kept or logged.
    bool isTrial = false;
    /// The object whose component is being read.
    Object* self = nullptr;

private:
    struct Shared {
        std::shared_ptr<void> holder;
        void* instance;
        const TypeInfo* type;
    };
    /// What the markers of a record make of it: its class, and the record that a class declares, if it is one.
    struct Class {
        const TypeInfo* type;
        const TypeInfo::DeclaredRecord* declaredRecord;
    };
    static Class ClassOf(const JsonMarkers& markers, const TypeInfo& declared);
    /// Where the class of the last record read as a `declared` is noted.
    size_t LastClassOf(const TypeInfo& declared);
    /// Reads a record straight from the text as one of `as`, given the `markers` that it has, or, for a guess, taking
    /// them while reading it. Null where the tree is to read it, or where a guess was wrong, with the text read.
    std::shared_ptr<void> ScanAs(Class as, JsonReader& in, const TypeInfo& declared,
                                 std::shared_ptr<void> (*own)(void*), Keep keep, JsonMarkers& markers, bool isGuess);
    void File(std::string id, Shared record);

    std::unordered_map<std::string, Shared> shared;
    /// How many records have been filed by their "$id".
    size_t filed = 0;
    std::vector<std::pair<const TypeInfo*, const TypeInfo*>> lastClasses;
    /// Whether a record failed to read as the class that its markers tell, which no other reading mends.
    bool isFaultFound = false;
};

class WriteContext {
public:
    Data WriteShared(const void* instance, const std::type_info& actual, const TypeInfo& declared);
    /// As WriteShared, for a record kept as it was read.
    Data WriteKept(const void* instance, const KeptAsRead& kept);
    /// Gives an "$id" to each record that was reached twice.
    void Finish(Data& root) const;

    /// The number of a record, from 1 in the order of writing, and whether it is reached for the first time.
    std::pair<int, bool> Reach(const void* instance);
    /// The "$id" by which a record that is reached again is referred to, from 0 in the order of those second visits.
    std::string IdOf(int number);
    /// Null for a record that was reached only once.
    const int* FindId(int number) const;
    bool HasIds() const { return !ids.empty(); }
    /// How many records have been reached.
    int Count() const { return count; }
    /// Makes room at once for so many records, as a print of known size will reach. Before any is reached.
    void Expect(int records);
    /// Whether none of them has been reached yet, nor is there twice.
    bool AreAllNew(const std::vector<const void*>& instances);

private:
    /// A save reaches every record and node of the world, most of them once: an open table of addresses costs one
    /// probe and no allocation for each.
    struct Slot {
        const void* instance = nullptr;
        int number = 0;
    };
    std::vector<Slot> slots;
    int count = 0;
    std::unordered_map<int, int> ids;
    std::vector<const void*> sorted;
};

/// Where the "$id" of a record would go: at the end of its map.
struct RecordEnd {
    size_t at;
    int number;
    int depth;
    bool isEmpty;
};

/// What a value is printed from, as bytes. Two values of one type whose images are equal print the same text, as
/// long as none of the records that they hold has been reached before. Those records are listed as printing reaches
/// them. Numbers are taken by their bits, texts with their lengths.
class ValueImage {
public:
    void Clear() {
        size = 0;
        records.clear();
        isFit = true;
    }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T value) {
        if (size + sizeof value > bytes.size()) Grow(sizeof value);
        std::memcpy(bytes.data() + size, &value, sizeof value);
        size += sizeof value;
    }
    /// An identity, such as that of a class.
    void Add(const void* address) { Add(std::uintptr_t(address)); }
    void AddText(std::string_view text);
    void AddBytes(const void* data, size_t count);
    void AddData(const Data& data);
    /// As Codec<std::shared_ptr<T>>::Print.
    void Shared(const void* instance, const std::type_info& actual, const TypeInfo& declared);
    void Kept(const void* instance, const KeptAsRead& kept);
    /// For a value whose text depends on more than the image can tell: it is printed anew each time.
    void Unfit() { isFit = false; }

    bool IsFit() const { return isFit; }
    std::string_view Bytes() const { return {bytes.data(), size}; }
    const std::vector<const void*>& Records() const { return records; }

private:
    void Grow(size_t more);

    std::vector<char> bytes;
    size_t size = 0;
    std::vector<const void*> records;
    bool isFit = true;
};

/// The texts of the records that the last print wrote, each under the image of what it was printed from. A printer
/// given them copies the text of a record whose image is among them, and prints the others anew. The outermost
/// records are kept, each with those within it. What a print does not use is forgotten at its end.
class PrintedRecords {
public:
    struct Text {
        std::string text;
        /// Those of the records within it, from its start and its own number.
        std::vector<RecordEnd> ends;
    };

    /// Looks first where the record that follows the last one found stood in the last print.
    const Text* Find(std::string_view image);
    void Keep(std::string_view image, Text text);
    void ForgetUnused();
    /// For a print that starts.
    void Restart();
    size_t Size() const { return texts.size(); }
    /// The whole text of the last print, until the next.
    const std::string& LastText() const { return last; }

private:
    friend class JsonPrinter;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view image) const { return std::hash<std::string_view>()(image); }
    };
    struct Entry {
        Text text;
        unsigned lastUse;
        /// In the order of the last print.
        size_t place = 0;
    };
    using Texts = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;
    void Used(Texts::value_type& entry);

    Texts texts;
    // Most records of a save are printed in the order of the last one, which finds each without hashing its image.
    std::vector<Texts::value_type*> lastOrder, order;
    size_t next = 0;
    unsigned printCount = 0;
    // What a print works in, kept for the next: memory of some megabytes comes fresh from the system each time, and
    // taking it in page by page cost a third of a save.
    std::string last, spare;
    std::vector<RecordEnd> ends;
    int records = 0;
    ValueImage image;
};

/// Writes JSON straight into its text as the codecs describe each value, with no tree of values in between. The
/// text is the one that Json::Write gives for the tree that Encode would build, byte for byte, "$id"s and all:
/// where a record ends is noted, and the "$id" of one that is reached again goes in there at the end.
class JsonPrinter {
public:
    explicit JsonPrinter(bool isIndented = false) : isIndented(isIndented) {}
    /// Compact, copying what it can from the last print with `reuse`, in the memory that that one worked in.
    explicit JsonPrinter(PrintedRecords& reuse);
    void BeginMap() { Open('{'); }
    void EndMap() { Close('}'); }
    void BeginList() { Open('['); }
    void EndList() { Close(']'); }
    /// Starts the next member of the map that is open.
    void Key(std::string_view name) {
        Next();
        Text(name);
        out.append(isIndented ? ": " : ":");
    }
    /// Starts the next entry of the list that is open.
    void Entry() { Next(); }

    void Null() { out.append("null"); }
    void Bool(bool value) { out.append(value ? "true" : "false"); }
    void Whole(std::int64_t number);
    void Real(float number);
    void Real(double number);
    void Text(std::string_view text);
    void Value(const Data& data);

    /// As WriteContext::WriteShared.
    void Shared(const void* instance, const std::type_info& actual, const TypeInfo& declared);
    /// As WriteContext::WriteKept.
    void Kept(const void* instance, const KeptAsRead& kept);

    /// For a codec that can only write a value: the records that it reaches are counted with those printed here.
    WriteContext& Context() { return context; }
    void Reserve(size_t size) { out.reserve(size); }
    /// The text, with the "$id"s. The printer is spent.
    std::string Finish();
    /// As Finish, into the text that `reuse` keeps until its next print.
    const std::string& FinishKept();

private:
    void Open(char opening) {
        out.push_back(opening);
        isFirst.push_back(1);
    }
    void Close(char closing) {
        const bool isEmpty = isFirst.back() != 0;
        isFirst.pop_back();
        if (!isEmpty) NewLine(isFirst.size());
        out.push_back(closing);
    }
    void Next() {
        if (isFirst.back() == 0) out.push_back(',');
        isFirst.back() = 0;
        NewLine(isFirst.size());
    }
    void NewLine(size_t depth) {
        if (isIndented) out.append(1, '\n').append(depth * 4, ' ');
    }
    /// At the end of the map of record `number`, before it closes.
    void NotePlace(int number) { places.push_back({out.size(), number, int(isFirst.size()), isFirst.back() != 0}); }
    void Members(const Data& map);
    /// The text with the "$id"s.
    void WithIds(std::string& whole) const;
    void Reference(int number);
    void RecordMembers(const void* instance, const TypeInfo& type, const TypeInfo& declared);
    /// The members of a record that a map or a list holds, from the last print where they are the same.
    void ReusedRecordMembers(const void* instance, const TypeInfo& type, const TypeInfo& declared, int number);

    std::string out;
    bool isIndented;
    /// For each map and list that is open, whether nothing has gone into it yet.
    std::vector<char> isFirst;
    WriteContext context;
    std::vector<RecordEnd> places;
    PrintedRecords* reuse = nullptr;
    bool isInRecord = false;
    /// How many "$ref"s have been printed.
    int references = 0;
};

template <class T> struct Codec;

/// Prints a value with its codec, or, for a codec that can only write, the value that it writes.
template <class T> void PrintWith(const T& value, JsonPrinter& out) {
    if constexpr (requires { Codec<T>::Print(value, out); })
        Codec<T>::Print(value, out);
    else
        out.Value(Codec<T>::Write(value, out.Context()));
}

/// Reads the next value as the tree of that value alone, with the codec's Read.
template <class T> void ScanAsTree(T& value, JsonReader& in, ReadContext& context) {
    Data data;
    in.Member(data);
    Codec<T>::Read(value, data, context);
}

/// Reads a value straight from the text with its codec, or through the tree of that value for a codec that can only
/// read a tree.
template <class T> void ScanWith(T& value, JsonReader& in, ReadContext& context) {
    if constexpr (requires { Codec<T>::Scan(value, in, context); })
        Codec<T>::Scan(value, in, context);
    else
        ScanAsTree(value, in, context);
}

/// Adds a value to an image with its codec. One whose codec cannot tell makes the image unfit.
template <class T> void ImageWith(const T& value, ValueImage& image) {
    if constexpr (requires { Codec<T>::Image(value, image); })
        Codec<T>::Image(value, image);
    else
        image.Unfit();
}

/// Originals and their clones.
class CloneMap : public std::unordered_map<const Tracked*, Tracked*> {};

/// Reads, writes and remaps one type. Beside the types below, a field may be a class with a `Describe`, or one
/// with `static T FromData(const Data&)` and, if it is ever written, `Data ToData() const`.
template <class T> struct Codec {
    static void Read(T& value, const Data& data, ReadContext& context) {
        if constexpr (requires { T::FromData(data); })
            value = T::FromData(data);
        else
            TypeOf<T>().Read(&value, data, context);
        static_assert(
            Describable<T> || requires { T::FromData(data); }, "this type needs a Describe or a FromData");
    }
    static void Scan(T& value, JsonReader& in, ReadContext& context) {
        if constexpr (requires(const Data& data) { T::FromData(data); })
            ScanAsTree(value, in, context);
        else
            TypeOf<T>().Scan(&value, in, context);
    }
    static Data Write(const T& value, WriteContext& context) {
        if constexpr (requires { value.ToData(); })
            return value.ToData();
        else
            return TypeOf<T>().Write(&value, context);
    }
    static void Print(const T& value, JsonPrinter& out) {
        if constexpr (requires { value.ToData(); })
            out.Value(value.ToData());
        else
            TypeOf<T>().Print(&value, out);
    }
    static void Image(const T& value, ValueImage& image) {
        if constexpr (requires { value.ToData(); })
            image.AddData(value.ToData());
        else
            TypeOf<T>().ImageMembers(&value, image);
    }
    static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (Describable<T>) TypeOf<T>().Remap(&value, clones);
    }
};

/// For values that hold no references.
struct PlainCodec {
    static void Remap(const auto&, const CloneMap&) {}
};

// T is a type, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DETAIL_PLAIN_CODEC(T)                                                                                          \
    template <> struct Codec<T> : PlainCodec {                                                                         \
        static void Read(T& value, const Data& data, ReadContext& context);                                            \
        static Data Write(T const& value, WriteContext& context);                                                      \
        static void Scan(T& value, JsonReader& in, ReadContext& context);                                              \
        static void Print(T const& value, JsonPrinter& out);                                                           \
        static void Image(T const& value, ValueImage& image);                                                          \
    }
// NOLINTEND(bugprone-macro-parentheses)
DETAIL_PLAIN_CODEC(bool);
DETAIL_PLAIN_CODEC(std::uint8_t);
DETAIL_PLAIN_CODEC(int);
DETAIL_PLAIN_CODEC(std::int64_t);
DETAIL_PLAIN_CODEC(float);
DETAIL_PLAIN_CODEC(double);
DETAIL_PLAIN_CODEC(std::string);
DETAIL_PLAIN_CODEC(Data);
/// The members of a map of named numbers, as a vector or a colour is written.
inline constexpr std::string_view AxisNames[] = {"x", "y", "z", "w"};
inline constexpr std::string_view ChannelNames[] = {"r", "g", "b", "a"};
/// For a value written as such a map, the names that its codec reads; empty for any other.
template <class T> inline constexpr std::span<const std::string_view> NumberNames = {};
template <> inline constexpr std::span<const std::string_view> NumberNames<Vec2> = std::span(AxisNames).first(2);
template <> inline constexpr std::span<const std::string_view> NumberNames<Vec3> = std::span(AxisNames).first(3);
template <> inline constexpr std::span<const std::string_view> NumberNames<Quat> = std::span(AxisNames);
template <> inline constexpr std::span<const std::string_view> NumberNames<Color> = std::span(ChannelNames);

DETAIL_PLAIN_CODEC(Vec2);  // [x, y], {x, y}, or one number for both
DETAIL_PLAIN_CODEC(Vec3);  // as Vec2; z may be left out
DETAIL_PLAIN_CODEC(Quat);  // {x, y, z, w}
DETAIL_PLAIN_CODEC(Color); // a name of the palette, "#rrggbb[aa]", [name, alpha], [r, g, b, a] or {r, g, b, a}
DETAIL_PLAIN_CODEC(Rect);  // [left, bottom, right, top]
DETAIL_PLAIN_CODEC(const TypeInfo*); // a class's name

namespace detail {
int ReadEnum(const EnumInfo& info, const Data& data, const ReadContext& context);
Data WriteEnum(const EnumInfo& info, int value);
void PrintEnum(const EnumInfo& info, int value, JsonPrinter& out);
} // namespace detail

template <NamedEnum E> struct Codec<E> : PlainCodec {
    static void Read(E& value, const Data& data, ReadContext& context) {
        value = E(detail::ReadEnum(DescribeEnum(value), data, context));
    }
    static void Scan(E& value, JsonReader& in, ReadContext& context) {
        if (const auto name = in.TakePlainText()) {
            const auto parsed = DescribeEnum(value).Parse(*name);
            value = parsed ? E(*parsed) : E(detail::ReadEnum(DescribeEnum(value), Data(*name), context));
            return;
        }
        Data data;
        in.Value(data);
        Read(value, data, context);
    }
    static Data Write(E value, WriteContext&) { return detail::WriteEnum(DescribeEnum(value), int(value)); }
    static void Print(E value, JsonPrinter& out) { detail::PrintEnum(DescribeEnum(value), int(value), out); }
    static void Image(E value, ValueImage& image) { image.Add(int(value)); }
};

template <class T> struct Codec<Ref<T>> {
    static bool Fits(Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }
    static void Read(Ref<T>& value, const Data& data, ReadContext& context) {
        value = dynamic_cast<T*>(context.Resolve(data, &Fits, typeid(T)));
    }
    static bool Derive(Ref<T>& value, std::string_view fieldName, ReadContext& context) {
        value = dynamic_cast<T*>(context.Derive(fieldName, &Fits));
        return bool(value);
    }
    static Data Write(const Ref<T>&, WriteContext&) { return {}; }
    static void Print(const Ref<T>&, JsonPrinter& out) { out.Null(); }
    static void Image(const Ref<T>&, ValueImage&) {}
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto found = clones.find(value.GetLife().Target()); found != clones.end())
            value = dynamic_cast<T*>(found->second);
    }
};

template <class T> struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, ReadContext& context) {
        if (data.IsNull()) return value.reset();
        value = T();
        Codec<T>::Read(*value, data, context);
    }
    static void Scan(std::optional<T>& value, JsonReader& in, ReadContext& context) {
        if (in.TakeNull()) return value.reset();
        value = T();
        ScanWith<T>(*value, in, context);
    }
    static Data Write(const std::optional<T>& value, WriteContext& context) {
        return value ? Codec<T>::Write(*value, context) : Data();
    }
    static void Print(const std::optional<T>& value, JsonPrinter& out) {
        if (value)
            PrintWith<T>(*value, out);
        else
            out.Null();
    }
    static void Image(const std::optional<T>& value, ValueImage& image) {
        image.Add(value.has_value());
        if (value) ImageWith<T>(*value, image);
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) Codec<T>::Remap(*value, clones);
    }
};

template <class T>
concept KeepsUnreadable = requires(const Data& data, const std::string& problem) {
    { T::KeepUnreadable(data, problem) } -> std::convertible_to<std::shared_ptr<T>>;
};

/// A record that may be absent, shared or of a subclass.
template <class T> struct Codec<std::shared_ptr<T>> : PlainCodec {
    static std::shared_ptr<void> Own(void* made) { return std::shared_ptr<void>(static_cast<T*>(made)); }
    static constexpr ReadContext::Keep Keeper = [] {
        if constexpr (KeepsUnreadable<T>)
            return [](const Data& original, const std::string& problem) -> std::shared_ptr<void> {
                return std::shared_ptr<T>(T::KeepUnreadable(original, problem));
            };
        else
            return nullptr;
    }();
    static void Read(std::shared_ptr<T>& value, const Data& data, ReadContext& context) {
        value = std::static_pointer_cast<T>(context.ReadShared(data, TypeOf<T>(), &Own, Keeper));
    }
    static void Scan(std::shared_ptr<T>& value, JsonReader& in, ReadContext& context) {
        value = std::static_pointer_cast<T>(context.ScanShared(in, TypeOf<T>(), &Own, Keeper));
    }
    static Data Write(const std::shared_ptr<T>& value, WriteContext& context) {
        if (!value) return {};
        const T& record = *value;
        if constexpr (KeepsUnreadable<T>)
            if (const auto* kept = QuickCast<const KeptAsRead>(&record))
                return context.WriteKept(dynamic_cast<const void*>(&record), *kept);
        if constexpr (std::is_polymorphic_v<T>)
            return context.WriteShared(dynamic_cast<const void*>(&record), typeid(record), TypeOf<T>());
        else
            return context.WriteShared(&record, typeid(T), TypeOf<T>());
    }
    static void Print(const std::shared_ptr<T>& value, JsonPrinter& out) {
        if (!value) return out.Null();
        HandOn(*value, out);
    }
    static void Image(const std::shared_ptr<T>& value, ValueImage& image) {
        image.Add(bool(value));
        if (value) HandOn(*value, image);
    }

private:
    /// Gives the printer or the image the record as it was kept unread, or as a record to share by its address.
    template <class Sink> static void HandOn(const T& record, Sink& sink) {
        if constexpr (KeepsUnreadable<T>)
            if (const auto* kept = QuickCast<const KeptAsRead>(&record))
                return sink.Kept(dynamic_cast<const void*>(&record), *kept);
        if constexpr (std::is_polymorphic_v<T>)
            sink.Shared(dynamic_cast<const void*>(&record), typeid(record), TypeOf<T>());
        else
            sink.Shared(&record, typeid(T), TypeOf<T>());
    }
};

/// Hand-written data may give a list of one without its brackets.
template <class T> struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Data& data, ReadContext& context) {
        values.clear();
        const auto append = [&](const Data& entry) {
            T value = T();
            Codec<T>::Read(value, entry, context);
            values.push_back(std::move(value));
        };
        if (data.IsList() || data.IsNull())
            for (const Data& entry : data) append(entry);
        else if (context.isStrict)
            append(data);
        else
            data.Reject("expected a list");
    }
    static void Scan(std::vector<T>& values, JsonReader& in, ReadContext& context) {
        if (in.Peek() != '[') return ScanAsTree(values, in, context);
        values.clear();
        in.BeginList();
        while (in.NextEntry()) {
            T value = T();
            ScanWith<T>(value, in, context);
            values.push_back(std::move(value));
        }
    }
    static Data Write(const std::vector<T>& values, WriteContext& context) {
        Data list = Data::List();
        list.Reserve(int(values.size()));
        for (const T& value : values) list.Add(Codec<T>::Write(value, context));
        return list;
    }
    static void Print(const std::vector<T>& values, JsonPrinter& out) {
        out.BeginList();
        for (const T& value : values) {
            out.Entry();
            PrintWith<T>(value, out);
        }
        out.EndList();
    }
    static void Image(const std::vector<T>& values, ValueImage& image) {
        image.Add(values.size());
        for (const T& value : values) ImageWith<T>(value, image);
    }
    static void Remap([[maybe_unused]] std::vector<T>& values, [[maybe_unused]] const CloneMap& clones) {
        if constexpr (std::is_class_v<T>)
            for (T& value : values) Codec<T>::Remap(value, clones);
    }
};

/// Any map. Texts and names as keys make an object; other keys make a list of {"Key", "Value"} pairs.
template <class M>
requires requires {
    typename M::mapped_type;
}
struct Codec<M> {
    using K = typename M::key_type;
    using V = typename M::mapped_type;

    static void Read(M& map, const Data& data, ReadContext& context) {
        if (!data.IsMap() && !data.IsList() && !data.IsNull()) data.Reject("expected a map");
        map.clear();
        for (const Data& entry : data) Codec<V>::Read(map[ReadKey(data, entry, context)], Value(data, entry), context);
    }
    /// The key of one member of a map, or of one pair of a list.
    static K ReadKey(const Data& data, const Data& entry, ReadContext& context) {
        if (data.IsList() && !entry.Has("Key")) entry.Reject("expected a pair of Key and Value");
        Data name = std::is_integral_v<K> ? Data::FromPlain(entry.Key()) : Data(entry.Key());
        name.SetOrigin(entry.GetOrigin());
        K key = K();
        Codec<K>::Read(key, data.IsMap() ? name : entry["Key"], context);
        return key;
    }
    static const Data& Value(const Data& data, const Data& entry) { return data.IsMap() ? entry : entry["Value"]; }

    static void Scan(M& map, JsonReader& in, ReadContext& context) {
        if (!IsMapOrList(in)) return ScanAsTree(map, in, context);
        map.clear();
        ScanEntries(in, context, [&](K key) { ScanWith<V>(map[key], in, context); });
    }
    static bool IsMapOrList(JsonReader& in) { return in.Peek() == '{' || in.Peek() == '['; }
    /// Reads each key of the map or list that comes next and calls `read` with it, where its value comes next.
    template <class Each> static void ScanEntries(JsonReader& in, ReadContext& context, const Each& read) {
        if (in.Peek() == '{') {
            in.BeginMap();
            while (in.NextMember()) read(ScanKey(in.Key(), context));
            return;
        }
        in.BeginList();
        while (in.NextEntry()) {
            // A pair as it is written, its key first; the tree reads any other.
            if (in.Peek() != '{') in.Abandon();
            in.BeginMap();
            if (!in.NextMember("Key") || in.Key() != "Key") in.Abandon();
            K key = K();
            ScanWith<K>(key, in, context);
            if (!in.NextMember("Value") || in.Key() != "Value") in.Abandon();
            read(std::move(key));
            if (in.NextMember()) in.Abandon();
        }
    }
    /// As ReadKey, for the name of a member.
    static K ScanKey(std::string_view name, ReadContext& context) {
        if constexpr (std::is_same_v<K, std::string>) {
            return K(name);
        } else {
            const Data given = std::is_integral_v<K> ? Data::FromPlain(std::string(name)) : Data(name);
            K key = K();
            Codec<K>::Read(key, given, context);
            return key;
        }
    }
    static constexpr bool HasNames = std::is_same_v<K, std::string> || std::is_enum_v<K>;

    static Data Write(const M& map, WriteContext& context) {
        Data data = HasNames ? Data::Map() : Data::List();
        data.Reserve(int(map.size()));
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<K>) {
                data.Append(EnumName(key), Codec<V>::Write(value, context));
            } else if constexpr (HasNames) {
                data.Append(key, Codec<V>::Write(value, context));
            } else {
                Data& pair = data.Add(Data::Map());
                pair.Reserve(2);
                pair.Append("Key", Codec<K>::Write(key, context));
                pair.Append("Value", Codec<V>::Write(value, context));
            }
        }
        return data;
    }
    static void Print(const M& map, JsonPrinter& out) {
        if constexpr (HasNames) {
            out.BeginMap();
            for (const auto& [key, value] : map) {
                if constexpr (std::is_enum_v<K>)
                    out.Key(EnumName(key));
                else
                    out.Key(key);
                PrintWith<V>(value, out);
            }
            out.EndMap();
        } else {
            out.BeginList();
            for (const auto& [key, value] : map) PrintPair(key, value, out);
            out.EndList();
        }
    }
    /// One {"Key", "Value"} pair of a list.
    static void PrintPair(const K& key, const V& value, JsonPrinter& out) {
        out.Entry();
        out.BeginMap();
        out.Key("Key");
        PrintWith<K>(key, out);
        out.Key("Value");
        PrintWith<V>(value, out);
        out.EndMap();
    }
    static void Image(const M& map, ValueImage& image) {
        image.Add(map.size());
        for (const auto& [key, value] : map) {
            ImageWith<K>(key, image);
            ImageWith<V>(value, image);
        }
    }
    static void Remap(M& map, const CloneMap& clones) {
        for (auto& [key, value] : map) Codec<V>::Remap(value, clones);
    }
};

/// Reads outside data over `value`: unknown members are ignored, a wrong type throws.
template <class T> void DecodeInto(T& value, const Data& data) {
    ReadContext context;
    Codec<T>::Read(value, data, context);
}

/// As DecodeInto(value, Parse(text)) where that reads the text without a fault, straight from it with no tree in
/// between. Else false, with `value` half read: the tree then tells what is wrong, and keeps what cannot be read.
template <class T> bool DecodeTextInto(T& value, std::string_view text) {
    ReadContext context;
    context.isTrial = true;
    try {
        JsonReader in(text);
        ScanWith<T>(value, in, context);
        in.Finish();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class T> T Decode(const Data& data) {
    T value = T();
    DecodeInto(value, data);
    return value;
}

/// Reads hand-written data: an unknown or missing field throws too.
template <class T> T DecodeStrictly(const Data& data) {
    ReadContext context;
    context.isStrict = true;
    T value = T();
    Codec<T>::Read(value, data, context);
    return value;
}

/// The JSON text of a value: what Json::Write makes of Encode(value).
template <class T> std::string Print(const T& value, bool isIndented = false) {
    // Texts of a kind tend to keep their size, and growing one of some megabytes step by step copies it again and
    // again.
    static std::atomic<size_t> lastSize = 0;
    JsonPrinter out(isIndented);
    out.Reserve(lastSize + lastSize / 8);
    PrintWith<T>(value, out);
    std::string text = out.Finish();
    lastSize = text.size();
    return text;
}

/// As Print, compact, copying the text of each record that is as it was at the last print with `reuse`. The text is
/// kept there until the next.
template <class T> const std::string& Print(const T& value, PrintedRecords& reuse) {
    JsonPrinter out(reuse);
    PrintWith<T>(value, out);
    return out.FinishKept();
}

template <class T> Data Encode(const T& value) {
    WriteContext context;
    Data data = Codec<T>::Write(value, context);
    context.Finish(data);
    return data;
}
