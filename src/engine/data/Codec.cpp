#include "engine/data/Codec.h"

#include "engine/assets/Palette.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/data/Json.h"
#include "engine/data/UnknownMembers.h"

#include <algorithm>
#include <bit>
#include <span>

namespace {

constexpr auto& Axes = AxisNames;
constexpr auto& Channels = ChannelNames;

/// From a list of at least two numbers or a map of names; what is left out stays as it is.
void ReadNumbers(std::initializer_list<float*> numbers, std::span<const std::string_view> names, const Data& data) {
    const int count = int(numbers.size());
    if (!data.IsMap() && !(data.IsList() && data.Size() >= 2 && data.Size() <= count))
        data.Reject(fmt::format("'{}' must be {} numbers", data.Key(), count));
    // Written in the order of the names, which differ: while each is where its order puts it, it is the first.
    bool isInStep = data.IsMap();
    for (int i = 0; i < count; ++i) {
        isInStep = isInStep && data[i].Key() == names[i];
        const Data& number = !data.IsMap() || isInStep ? data[i] : data[names[i]];
        if (!number.IsNull()) *numbers.begin()[i] = number.AsFloat();
    }
}

/// Reads a value whose name only a message would tell.
template <class T> void ScanPlain(T& value, JsonReader& in, ReadContext& context) {
    Data data;
    in.Value(data);
    Codec<T>::Read(value, data, context);
}

/// A number read straight from the text as a `T`, as Codec<T>::Read takes it from the tree.
template <class T> T NumberAs(const JsonNumber& number) {
    if constexpr (std::is_floating_point_v<T>) {
        const double real = number.isWhole ? double(number.whole) : number.real;
        if constexpr (std::is_same_v<T, double>)
            return real;
        else
            return std::abs(real) <= std::numeric_limits<float>::max() ? float(real) : number.AsData().AsFloat();
    } else {
        if (number.isWhole && number.whole >= std::numeric_limits<T>::min() &&
            number.whole <= std::numeric_limits<T>::max())
            return T(number.whole);
        // The tree tells what else it makes of it, or what is wrong.
        if constexpr (std::is_same_v<T, int>)
            return number.AsData().AsInt();
        else
            return number.AsData().AsLong();
    }
}

/// As ScanPlain, with no tree for a number.
template <class T> void ScanNumber(T& value, JsonReader& in, ReadContext& context) {
    if (const auto number = in.TakeNumber())
        value = NumberAs<T>(*number);
    else
        ScanPlain(value, in, context);
}

/// As ReadNumbers, for a map that names each number at most once and in order; the tree reads any other.
void ScanNumbers(std::initializer_list<float*> numbers, std::span<const std::string_view> names, JsonReader& in) {
    const size_t count = numbers.size();
    size_t next = 0;
    in.BeginMap();
    while (next < count ? in.NextMember(names[next]) : in.NextMember()) {
        // Mostly the next one.
        const auto named = next < count && in.Key() == names[next]
                               ? names.begin() + std::ptrdiff_t(next)
                               : std::find(names.begin(), names.begin() + std::ptrdiff_t(count), in.Key());
        // A member that a newer program added is kept by the tree's reader, where the value's holder keeps it.
        if (named == names.begin() + std::ptrdiff_t(count)) in.Abandon();
        if (size_t(named - names.begin()) != next) in.Abandon();
        if (const auto number = in.TakeNumber()) {
            *numbers.begin()[next] = NumberAs<float>(*number);
        } else {
            Data other;
            in.Value(other);
            if (!other.IsNull()) *numbers.begin()[next] = other.AsFloat();
        }
        ++next;
    }
}

Data WriteNumbers(std::initializer_list<float> numbers, std::span<const std::string_view> names) {
    Data data = Data::Map();
    data.Reserve(int(numbers.size()));
    for (const float number : numbers) data.Append(std::string(names[data.Size()]), number);
    return data;
}

void PrintNumbers(std::initializer_list<float> numbers, std::span<const std::string_view> names, JsonPrinter& out) {
    out.BeginMap();
    const std::string_view* name = names.data();
    for (const float number : numbers) {
        out.Key(*name++);
        out.Real(number);
    }
    out.EndMap();
}

void ImageNumbers(std::initializer_list<float> numbers, ValueImage& image) {
    image.AddBytes(std::data(numbers), numbers.size() * sizeof(float));
}

Color NamedColor(const Data& name) {
    const auto color = ParseColor(name.AsText());
    if (!color) name.Reject(fmt::format("unknown colour '{}'", name.AsText()));
    return *color;
}

} // namespace

void Codec<bool>::Read(bool& value, const Data& data, ReadContext&) {
    value = data.AsBool();
}
Data Codec<bool>::Write(const bool& value, WriteContext&) {
    return value;
}
void Codec<bool>::Scan(bool& value, JsonReader& in, ReadContext& context) {
    ScanPlain(value, in, context);
}
void Codec<bool>::Print(const bool& value, JsonPrinter& out) {
    out.Bool(value);
}
void Codec<bool>::Image(const bool& value, ValueImage& image) {
    image.Add(value);
}

void Codec<std::uint8_t>::Read(std::uint8_t& value, const Data& data, ReadContext&) {
    if (data.AsInt() < 0 || data.AsInt() > 255) data.Reject("expected a number from 0 to 255");
    value = std::uint8_t(data.AsInt());
}
Data Codec<std::uint8_t>::Write(const std::uint8_t& value, WriteContext&) {
    return int(value);
}
void Codec<std::uint8_t>::Scan(std::uint8_t& value, JsonReader& in, ReadContext& context) {
    ScanPlain(value, in, context);
}
void Codec<std::uint8_t>::Print(const std::uint8_t& value, JsonPrinter& out) {
    out.Whole(value);
}
void Codec<std::uint8_t>::Image(const std::uint8_t& value, ValueImage& image) {
    image.Add(value);
}

void Codec<int>::Read(int& value, const Data& data, ReadContext&) {
    value = data.AsInt();
}
Data Codec<int>::Write(const int& value, WriteContext&) {
    return value;
}
void Codec<int>::Scan(int& value, JsonReader& in, ReadContext& context) {
    ScanNumber(value, in, context);
}
void Codec<int>::Print(const int& value, JsonPrinter& out) {
    out.Whole(value);
}
void Codec<int>::Image(const int& value, ValueImage& image) {
    image.Add(value);
}

void Codec<std::int64_t>::Read(std::int64_t& value, const Data& data, ReadContext&) {
    value = data.AsLong();
}
Data Codec<std::int64_t>::Write(const std::int64_t& value, WriteContext&) {
    return value;
}
void Codec<std::int64_t>::Scan(std::int64_t& value, JsonReader& in, ReadContext& context) {
    ScanNumber(value, in, context);
}
void Codec<std::int64_t>::Print(const std::int64_t& value, JsonPrinter& out) {
    out.Whole(value);
}
void Codec<std::int64_t>::Image(const std::int64_t& value, ValueImage& image) {
    image.Add(value);
}

void Codec<float>::Read(float& value, const Data& data, ReadContext&) {
    value = data.AsFloat();
}
Data Codec<float>::Write(const float& value, WriteContext&) {
    return value;
}
void Codec<float>::Scan(float& value, JsonReader& in, ReadContext& context) {
    ScanNumber(value, in, context);
}
void Codec<float>::Print(const float& value, JsonPrinter& out) {
    out.Real(value);
}
void Codec<float>::Image(const float& value, ValueImage& image) {
    image.Add(value);
}

void Codec<double>::Read(double& value, const Data& data, ReadContext&) {
    value = data.AsDouble();
}
Data Codec<double>::Write(const double& value, WriteContext&) {
    return value;
}
void Codec<double>::Scan(double& value, JsonReader& in, ReadContext& context) {
    ScanNumber(value, in, context);
}
void Codec<double>::Print(const double& value, JsonPrinter& out) {
    out.Real(value);
}
void Codec<double>::Image(const double& value, ValueImage& image) {
    image.Add(value);
}

void Codec<std::string>::Read(std::string& value, const Data& data, ReadContext&) {
    value = data.IsNull() ? std::string() : data.AsText();
}
Data Codec<std::string>::Write(const std::string& value, WriteContext&) {
    return value;
}
void Codec<std::string>::Scan(std::string& value, JsonReader& in, ReadContext& context) {
    if (in.Peek() != '"') return ScanAsTree(value, in, context);
    value.clear();
    in.Text(value);
}
void Codec<std::string>::Print(const std::string& value, JsonPrinter& out) {
    out.Text(value);
}
void Codec<std::string>::Image(const std::string& value, ValueImage& image) {
    image.AddText(value);
}

void Codec<Data>::Read(Data& value, const Data& data, ReadContext&) {
    value = data;
}
Data Codec<Data>::Write(const Data& value, WriteContext&) {
    return value;
}
void Codec<Data>::Scan(Data& value, JsonReader& in, ReadContext&) {
    Data data;
    in.Member(data);
    value = std::move(data);
}
void Codec<Data>::Print(const Data& value, JsonPrinter& out) {
    out.Value(value);
}
void Codec<Data>::Image(const Data& value, ValueImage& image) {
    image.AddData(value);
}

void Codec<Vec2>::Read(Vec2& value, const Data& data, ReadContext& context) {
    if (data.IsNumber() && context.isStrict)
        value = Vec2(data.AsFloat());
    else
        ReadNumbers({&value.x, &value.y}, Axes, data);
}
Data Codec<Vec2>::Write(const Vec2& value, WriteContext&) {
    return WriteNumbers({value.x, value.y}, Axes);
}
void Codec<Vec2>::Scan(Vec2& value, JsonReader& in, ReadContext& context) {
    if (in.Peek() != '{') return ScanAsTree(value, in, context);
    ScanNumbers({&value.x, &value.y}, Axes, in);
}
void Codec<Vec2>::Print(const Vec2& value, JsonPrinter& out) {
    PrintNumbers({value.x, value.y}, Axes, out);
}
void Codec<Vec2>::Image(const Vec2& value, ValueImage& image) {
    ImageNumbers({value.x, value.y}, image);
}

void Codec<Vec3>::Read(Vec3& value, const Data& data, ReadContext& context) {
    if (data.IsNumber() && context.isStrict)
        value = Vec3(data.AsFloat());
    else
        ReadNumbers({&value.x, &value.y, &value.z}, Axes, data);
}
Data Codec<Vec3>::Write(const Vec3& value, WriteContext&) {
    return WriteNumbers({value.x, value.y, value.z}, Axes);
}
void Codec<Vec3>::Scan(Vec3& value, JsonReader& in, ReadContext& context) {
    if (in.Peek() != '{') return ScanAsTree(value, in, context);
    ScanNumbers({&value.x, &value.y, &value.z}, Axes, in);
}
void Codec<Vec3>::Print(const Vec3& value, JsonPrinter& out) {
    PrintNumbers({value.x, value.y, value.z}, Axes, out);
}
void Codec<Vec3>::Image(const Vec3& value, ValueImage& image) {
    ImageNumbers({value.x, value.y, value.z}, image);
}

void Codec<Quat>::Read(Quat& value, const Data& data, ReadContext&) {
    ReadNumbers({&value.x, &value.y, &value.z, &value.w}, Axes, data);
}
Data Codec<Quat>::Write(const Quat& value, WriteContext&) {
    return WriteNumbers({value.x, value.y, value.z, value.w}, Axes);
}
void Codec<Quat>::Scan(Quat& value, JsonReader& in, ReadContext& context) {
    if (in.Peek() != '{') return ScanAsTree(value, in, context);
    ScanNumbers({&value.x, &value.y, &value.z, &value.w}, Axes, in);
}
void Codec<Quat>::Print(const Quat& value, JsonPrinter& out) {
    PrintNumbers({value.x, value.y, value.z, value.w}, Axes, out);
}
void Codec<Quat>::Image(const Quat& value, ValueImage& image) {
    ImageNumbers({value.x, value.y, value.z, value.w}, image);
}

void Codec<Color>::Read(Color& value, const Data& data, ReadContext&) {
    if (data.IsText())
        value = NamedColor(data);
    else if (data.IsList() && data[0].IsText())
        value = NamedColor(data[0]).WithAlpha(data[1].AsFloat());
    else
        ReadNumbers({&value.r, &value.g, &value.b, &value.a}, Channels, data);
}
Data Codec<Color>::Write(const Color& value, WriteContext&) {
    return WriteNumbers({value.r, value.g, value.b, value.a}, Channels);
}
void Codec<Color>::Scan(Color& value, JsonReader& in, ReadContext& context) {
    if (in.Peek() != '{') return ScanAsTree(value, in, context);
    ScanNumbers({&value.r, &value.g, &value.b, &value.a}, Channels, in);
}
void Codec<Color>::Print(const Color& value, JsonPrinter& out) {
    PrintNumbers({value.r, value.g, value.b, value.a}, Channels, out);
}
void Codec<Color>::Image(const Color& value, ValueImage& image) {
    ImageNumbers({value.r, value.g, value.b, value.a}, image);
}

void Codec<Rect>::Read(Rect& value, const Data& data, ReadContext&) {
    if (!data.IsList() || data.Size() != 4) data.Reject("expected [left, bottom, right, top]");
    value = {{data[0].AsFloat(), data[1].AsFloat()}, {data[2].AsFloat(), data[3].AsFloat()}};
}
Data Codec<Rect>::Write(const Rect& value, WriteContext&) {
    return Data::List({value.min.x, value.min.y, value.max.x, value.max.y});
}
void Codec<Rect>::Scan(Rect& value, JsonReader& in, ReadContext& context) {
    ScanPlain(value, in, context);
}
void Codec<Rect>::Print(const Rect& value, JsonPrinter& out) {
    out.BeginList();
    for (const float number : {value.min.x, value.min.y, value.max.x, value.max.y}) {
        out.Entry();
        out.Real(number);
    }
    out.EndList();
}
void Codec<Rect>::Image(const Rect& value, ValueImage& image) {
    ImageNumbers({value.min.x, value.min.y, value.max.x, value.max.y}, image);
}

void Codec<const TypeInfo*>::Read(const TypeInfo*& value, const Data& data, ReadContext&) {
    value = TypeInfo::Find(data.AsText());
    if (!value) data.Reject(fmt::format("unknown type '{}'", data.AsText()));
}
Data Codec<const TypeInfo*>::Write(const TypeInfo* const& value, WriteContext&) {
    return value ? Data(value->Name()) : Data();
}
void Codec<const TypeInfo*>::Scan(const TypeInfo*& value, JsonReader& in, ReadContext& context) {
    ScanPlain(value, in, context);
}
void Codec<const TypeInfo*>::Print(const TypeInfo* const& value, JsonPrinter& out) {
    if (value)
        out.Text(value->Name());
    else
        out.Null();
}
void Codec<const TypeInfo*>::Image(const TypeInfo* const& value, ValueImage& image) {
    image.Add(value);
}

int detail::ReadEnum(const EnumInfo& info, const Data& data, const ReadContext& context) {
    if (data.IsNumber()) return data.AsInt();
    if (data.IsList() && context.isStrict) {
        int flags = 0;
        for (const Data& flag : data) flags |= ReadEnum(info, flag, context);
        return flags;
    }
    const auto value = info.Parse(data.AsText());
    if (!value) data.Reject(fmt::format("'{}' is no {}", data.AsText(), info.Name()));
    return *value;
}

Data detail::WriteEnum(const EnumInfo& info, int value) {
    const auto* entry = info.Find(value);
    return entry ? Data(entry->name) : Data(value);
}

void detail::PrintEnum(const EnumInfo& info, int value, JsonPrinter& out) {
    if (const auto* entry = info.Find(value))
        out.Text(entry->name);
    else
        out.Whole(value);
}

std::shared_ptr<void> ReadContext::ReadShared(const Data& data, const TypeInfo& declared,
                                              std::shared_ptr<void> (*own)(void*), Keep keep) {
    if (data.IsNull()) return nullptr;
    if (const Data* reference = data.Find("$ref")) {
        // A record is filed only once it is whole, so a reference from inside it finds nothing.
        const auto found = shared.find(reference->TextOr());
        if (found != shared.end() && found->second.type->IsA(declared))
            return {found->second.holder, found->second.type->Upcast(found->second.instance, declared)};
        if (!keep || isTrial) data.Reject("a $ref leads nowhere");
        // Written again, it would lead to whatever has that number then.
        Log::Warning("A reference to record {} leads nowhere, and is left out.", Json::Write(*reference));
        return nullptr;
    }

    const TypeInfo* type = &declared;
    std::shared_ptr<void> holder;
    void* instance = nullptr;
    try {
        const TypeInfo::DeclaredRecord* declaredRecord = nullptr;
        const Data* name = data.Find("$type");
        if (name) {
            type = declared.FindStored(name->TextView());
            // A record that a class declares extends a record type, and carries the class's fields beside it.
            if (!type) declaredRecord = TypeInfo::FindDeclaredRecord(name->AsText());
            if (declaredRecord) type = declaredRecord->extends->IsA(declared) ? declaredRecord->extends : nullptr;
        }
        if (!type || !type->CanCreate())
            data.Reject(fmt::format("'{}' is no {}", data["$type"].TextOr(), declared.Name()));

        instance = type->Create(*type);
        holder = own(type->Upcast(instance, declared));
        type->Read(instance, data, *this);
        if (declaredRecord) {
            DeclaredFields* part = type->DeclaredPartOf(instance);
            if (!part) data.Reject(fmt::format("{} cannot carry the fields of {}", type->Name(), name->AsText()));
            part->storedName = name->AsText();
            part->values = Data::Map();
            UnknownMembers* const unknown = type->UnknownPlace(instance);
            for (const TypeInfo::Field* field : declaredRecord->fields) {
                const Data* value = data.Find(field->name);
                if (!value) continue;
                // Read when the object applies its record, but a value that cannot be read costs the record now.
                if (keep) field->ops->check(*value, *this);
                part->values.Append(std::string(field->name), *value);
                if (unknown) unknown->Forget(field->name);
            }
        }
    } catch (const Failure& failure) {
        if (!keep || isTrial) throw;
        Data original = data;
        original.Remove("$id");
        holder = keep(original, failure.what());
        type = &declared;
        instance = holder.get();
    }
    if (const Data* id = data.Find("$id")) File(id->TextOr(), {holder, instance, type});
    return holder;
}

namespace {

/// Whether a record of this class is always of it.
bool HasOneClass(const TypeInfo& declared) {
    thread_local std::unordered_map<const TypeInfo*, bool> known;
    const auto [place, isNew] = known.try_emplace(&declared);
    if (isNew) place->second = declared.Family().size() == 1 && declared.CanCreate();
    return place->second;
}

/// Whether a class has a field named like a marker, which reading a record as one of it takes for the field.
bool HasMarkerField(const TypeInfo& type) {
    thread_local std::unordered_map<const TypeInfo*, bool> known;
    const auto [place, isNew] = known.try_emplace(&type);
    if (isNew) place->second = type.HasField("$type") || type.HasField("$id") || type.HasField("$ref");
    return place->second;
}

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// What the records read as one declared class came out as, on this thread. Each class writes its own members
/// first, so the name of a record's first member tells its class nearly always, where the record before it often
/// does not: the starting things of a location change class at almost every record.
struct Guesses {
    /// Whether every record is one of the declared class itself.
    bool isSure = false;
    /// This program's records start with a few dozen names; a file that others made may start its records with any.
    static constexpr size_t MostNames = 1024;
    /// By a name, the class of the last record that it was the first member of, or null where none is to be guessed.
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byFirstName;
};

Guesses& GuessesFor(const TypeInfo& declared) {
    thread_local std::unordered_map<const TypeInfo*, Guesses> known;
    const auto [place, isNew] = known.try_emplace(&declared);
    if (isNew) place->second.isSure = HasOneClass(declared) && !HasMarkerField(declared);
    return place->second;
}

/// The name of the first member of the map that comes next, where it is spelt without escapes, else empty; the
/// reader stays where it was.
std::string_view FirstMemberName(JsonReader& in) {
    const JsonReader::Place start = in.Here();
    // Coming back would lose a name with escapes that the reader is at.
    if (start.isKeySpelled) return {};
    in.BeginMap();
    const std::string_view name = in.NextMember() && !in.Here().isKeySpelled ? in.Key() : std::string_view();
    in.Return(start);
    return name;
}

} // namespace

ReadContext::Class ReadContext::ClassOf(const JsonMarkers& markers, const TypeInfo& declared) {
    Class found{&declared, nullptr};
    if (!markers.type) return found;
    found.type = markers.type->IsText() ? declared.FindStored(markers.type->TextView()) : nullptr;
    if (!found.type && markers.type->IsText())
        found.declaredRecord = TypeInfo::FindDeclaredRecord(markers.type->TextView());
    if (found.declaredRecord)
        found.type = found.declaredRecord->extends->IsA(declared) ? found.declaredRecord->extends : nullptr;
    return found;
}

size_t ReadContext::LastClassOf(const TypeInfo& declared) {
    // Records are held as few declared classes.
    for (size_t at = 0; at != lastClasses.size(); ++at)
        if (lastClasses[at].first == &declared) return at;
    const bool isSure = HasOneClass(declared) && !HasMarkerField(declared);
    lastClasses.emplace_back(&declared, isSure ? &declared : nullptr);
    return lastClasses.size() - 1;
}

std::shared_ptr<void> ReadContext::ScanShared(JsonReader& in, const TypeInfo& declared,
                                              std::shared_ptr<void> (*own)(void*), Keep keep) {
    const auto asTree = [&] {
        Data data;
        in.Member(data);
        return ReadShared(data, declared, own, keep);
    };
    if (in.Peek() != '{' || in.IsReference()) return asTree();

    // A record's class is told at its end, so each is read at once as the class that the last record with the
    // same first member came out as, or else the last of all, and read again where its markers tell another.
    const size_t last = LastClassOf(declared);
    Guesses& guesses = GuessesFor(declared);
    const TypeInfo* guess = lastClasses[last].second;
    std::string_view firstName;
    if (!guesses.isSure) {
        try {
            firstName = FirstMemberName(in);
        } catch (const Failure&) {
            isFaultFound = true;
            throw;
        }
        if (const auto known = guesses.byFirstName.find(firstName); known != guesses.byFirstName.end())
            guess = known->second;
    }
    // The markers that reading the record as a guess found in it.
    std::optional<JsonMarkers> found;
    if (guess) {
        const JsonReader::Place start = in.Here();
        const size_t filedBefore = filed;
        try {
            JsonMarkers markers;
            if (auto holder = ScanAs({guess, nullptr}, in, declared, own, keep, markers, true)) return holder;
            found = std::move(markers);
        } catch (const Failure&) {
            // Read as another class, a record may fail where it reads as its own; one that failed so is no guess.
            if (isFaultFound) throw;
        }
        // What it holds is filed as read in the wrong class.
        if (filed != filedBefore) in.Abandon();
        in.Return(start);
    }

    try {
        JsonMarkers markers = found ? std::move(*found) : in.PeekMarkers();
        const Class as = ClassOf(markers, declared);
        // The tree knows what to make of the others.
        auto holder = markers.ref || !as.type ? nullptr : ScanAs(as, in, declared, own, keep, markers, false);
        if (!holder) return asTree();
        lastClasses[last].second = HasMarkerField(*as.type) ? nullptr : as.type;
        if (!guesses.isSure) {
            if (const auto known = guesses.byFirstName.find(firstName); known != guesses.byFirstName.end())
                known->second = lastClasses[last].second;
            else if (guesses.byFirstName.size() < Guesses::MostNames)
                guesses.byFirstName.emplace(firstName, lastClasses[last].second);
        }
        return holder;
    } catch (const Failure&) {
        isFaultFound = true;
        throw;
    }
}

std::shared_ptr<void> ReadContext::ScanAs(Class as, JsonReader& in, const TypeInfo& declared,
                                          std::shared_ptr<void> (*own)(void*), Keep keep, JsonMarkers& markers,
                                          bool isGuess) {
    const TypeInfo& type = *as.type;
    if (!type.CanCreate()) return nullptr;
    void* const instance = type.Create(type);
    std::shared_ptr<void> holder = own(type.Upcast(instance, declared));
    // A declared record's fields are kept as members that its class does not know, until they are taken out below.
    UnknownMembers* const unknown = type.UnknownPlace(instance);
    if (as.declaredRecord && !unknown) return nullptr;
    type.Scan(instance, in, *this, isGuess ? &markers : nullptr);
    if (isGuess) {
        as = ClassOf(markers, declared);
        if (markers.ref || as.type != &type || (as.declaredRecord && !unknown)) return nullptr;
    }
    if (const TypeInfo::DeclaredRecord* declaredRecord = as.declaredRecord) {
        DeclaredFields* part = type.DeclaredPartOf(instance);
        if (!part) in.Abandon();
        part->storedName = markers.type->TextView();
        part->values = Data::Map();
        for (const TypeInfo::Field* field : declaredRecord->fields) {
            if (type.HasField(field->name) || field->name.starts_with('$')) in.Abandon();
            const Data* value = unknown->Find(field->name);
            if (!value) continue;
            if (keep) field->ops->check(*value, *this);
            part->values.Append(std::string(field->name), *value);
            unknown->Forget(field->name);
        }
    }
    if (markers.id) File(markers.id->TextOr(), {holder, instance, &type});
    return holder;
}

void ReadContext::File(std::string id, Shared record) {
    shared[std::move(id)] = std::move(record);
    ++filed;
}

namespace {

/// Where the probe for an address starts in a table of `size` slots, a power of two: the high bits of a product,
/// since the low bits of an address are those of its alignment.
size_t HomeOf(const void* instance, size_t size) {
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15ull;
    return size_t((std::uint64_t(std::uintptr_t(instance)) * Spread) >> (64 - std::countr_zero(size)));
}

} // namespace

std::pair<int, bool> WriteContext::Reach(const void* instance) {
    if (size_t(count + 1) * 2 > slots.size()) {
        std::vector<Slot> old(std::max<size_t>(1024, slots.size() * 2));
        old.swap(slots);
        for (const Slot& slot : old) {
            if (!slot.instance) continue;
            size_t at = HomeOf(slot.instance, slots.size());
            while (slots[at].instance) at = (at + 1) & (slots.size() - 1);
            slots[at] = slot;
        }
    }
    size_t at = HomeOf(instance, slots.size());
    for (; slots[at].instance; at = (at + 1) & (slots.size() - 1))
        if (slots[at].instance == instance) return {slots[at].number, false};
    slots[at] = {instance, ++count};
    return {count, true};
}

void WriteContext::Expect(int records) {
    size_t size = 1024;
    while (size < size_t(records + 1) * 2) size *= 2;
    if (count == 0 && size > slots.size()) slots.assign(size, {});
}

bool WriteContext::AreAllNew(const std::vector<const void*>& instances) {
    for (const void* instance : instances) {
        if (slots.empty()) break;
        for (size_t at = HomeOf(instance, slots.size()); slots[at].instance; at = (at + 1) & (slots.size() - 1))
            if (slots[at].instance == instance) return false;
    }
    if (instances.size() < 2) return true;
    sorted.assign(instances.begin(), instances.end());
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) == sorted.end();
}

std::string WriteContext::IdOf(int number) {
    return std::to_string(ids.try_emplace(number, int(ids.size())).first->second);
}

const int* WriteContext::FindId(int number) const {
    const auto found = ids.find(number);
    return found == ids.end() ? nullptr : &found->second;
}

Data WriteContext::WriteKept(const void* instance, const KeptAsRead& kept) {
    Data data = kept.Original();
    // Only a map can carry the "$id" that a second place would refer to.
    if (!data.IsMap()) return data;
    const auto [number, isNew] = Reach(instance);
    if (!isNew) return Data::Map({{"$ref", IdOf(number)}});
    data.whole = number;
    return data;
}

Data WriteContext::WriteShared(const void* instance, const std::type_info& actual, const TypeInfo& declared) {
    const auto [number, isNew] = Reach(instance);
    if (!isNew) return Data::Map({{"$ref", IdOf(number)}});

    const TypeInfo* type = TypeInfo::Find(actual);
    if (!type) Fail("{} has no Describe, so it cannot be written", ClassName(actual));
    Data data = type->Write(instance, *this);
    const DeclaredFields* part = type->DeclaredPartOf(const_cast<void*>(instance));
    if (part && !part->storedName.empty())
        data.Append("$type", part->storedName);
    else if (type != &declared)
        data.Append("$type", type->StoredName());
    data.whole = number;
    return data;
}

void WriteContext::Finish(Data& root) const {
    if (ids.empty()) return;
    for (Data& entry : root)
        if (entry.IsMap() || entry.IsList()) Finish(entry);
    // Only a record has a number, and it is a map.
    if (!root.IsMap() || root.whole <= 0) return;
    if (const auto id = ids.find(int(root.whole)); id != ids.end()) root.Append("$id", std::to_string(id->second));
}

void ValueImage::Grow(size_t more) {
    bytes.resize(std::max<size_t>({256, bytes.size() * 2, size + more}));
}

void ValueImage::AddText(std::string_view text) {
    Add(text.size());
    AddBytes(text.data(), text.size());
}

void ValueImage::AddBytes(const void* data, size_t count) {
    if (size + count > bytes.size()) Grow(count);
    std::memcpy(bytes.data() + size, data, count);
    size += count;
}

void ValueImage::AddData(const Data& data) {
    Add(data.kind);
    AddText(data.key);
    switch (data.kind) {
    case Data::Kind::Null: break;
    case Data::Kind::Bool:
    case Data::Kind::Integer: Add(data.whole); break;
    case Data::Kind::Float:
    case Data::Kind::Double: Add(data.real); break;
    case Data::Kind::Text: AddText(data.text); break;
    case Data::Kind::Map:
    case Data::Kind::List:
        // A map that a codec wrote as a record carries the number that it had in that print.
        if (data.IsMap() && data.whole > 0) Unfit();
        Add(data.items.size());
        for (const Data& entry : data.items) AddData(entry);
        break;
    }
}

void ValueImage::Shared(const void* instance, const std::type_info& actual, const TypeInfo& declared) {
    const TypeInfo* type = TypeInfo::Find(actual);
    if (!type) return Unfit();
    Add('s');
    Add(&declared);
    Add(type);
    records.push_back(instance);
    type->ImageMembers(instance, *this);
}

void ValueImage::Kept(const void* instance, const KeptAsRead& kept) {
    const Data& original = kept.Original();
    Add('k');
    if (original.IsMap()) records.push_back(instance);
    AddData(original);
}

const PrintedRecords::Text* PrintedRecords::Find(std::string_view image) {
    Texts::value_type* entry = next < lastOrder.size() && lastOrder[next]->first == image ? lastOrder[next] : nullptr;
    if (!entry) {
        const auto found = texts.find(image);
        if (found == texts.end()) return nullptr;
        entry = &*found;
    }
    next = entry->second.place + 1;
    Used(*entry);
    return &entry->second.text;
}

void PrintedRecords::Keep(std::string_view image, Text text) {
    Used(*texts.insert_or_assign(std::string(image), Entry{std::move(text), printCount}).first);
}

void PrintedRecords::Used(Texts::value_type& entry) {
    entry.second.lastUse = printCount;
    order.push_back(&entry);
}

void PrintedRecords::ForgetUnused() {
    std::erase_if(texts, [&](const auto& entry) { return entry.second.lastUse != printCount; });
    ++printCount;
    lastOrder.swap(order);
    for (size_t place = 0; place < lastOrder.size(); ++place) lastOrder[place]->second.place = place;
    Restart();
}

void PrintedRecords::Restart() {
    order.clear();
    next = 0;
}
