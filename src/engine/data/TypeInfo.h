#pragma once

#include "engine/base/Callback.h"
#include "engine/data/Data.h"
#include "engine/data/Enum.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

class Component;
class ReadContext;
class WriteContext;
class JsonPrinter;
class JsonReader;
struct JsonMarkers;
class ValueImage;
class CloneMap;
class UnknownMembers;
template <class T> class Type;

/// Is told of the enumerations and the described classes that a value's shape names.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Enumeration(const EnumInfo& info) = 0;
    virtual void Class(const TypeInfo& type) = 0;
};

/// How values of one C++ type are read, written and cloned.
struct FieldOps {
    void (*read)(void* value, const Data& data, ReadContext& context);
    /// As `read`, straight from the text.
    void (*scan)(void* value, JsonReader& in, ReadContext& context);
    Data (*write)(const void* value, WriteContext& context);
    /// As `write`, straight into the text.
    void (*print)(const void* value, JsonPrinter& out);
    /// What `print` prints from.
    void (*image)(const void* value, ValueImage& image);
    void (*copy)(void* to, const void* from);
    /// Points references into a cloned tree at their clones.
    void (*remap)(void* value, const CloneMap& clones);
    /// Finds the target of a reference that the data leaves out; null for other types.
    bool (*derive)(void* value, std::string_view fieldName, ReadContext& context);
    /// Throws what reading the data into a new value would.
    void (*check)(const Data& data, ReadContext& context);
    /// What the value is in the data, such as "list<int>", for a written description of a file.
    std::string (*shape)(ShapeSink& sink);
    /// For a value written as a map of named numbers, their names: what a newer program adds among them is kept by
    /// the record that holds the value.
    std::span<const std::string_view> numberNames;
};

/// What a record carries for the class that declared some of its fields `Saved`: their values, and the name that
/// "$type" then gives. Empty on a record of a class that declares none.
struct DeclaredFields {
    std::string storedName;
    /// A map, the most derived class's fields first.
    Data values;
};

/// What a class has said about itself in its `Describe`.
class TypeInfo {
public:
    enum class Need { Optional, Derived, Required };
    struct Field {
        std::string_view name;
        std::ptrdiff_t offset;
        const FieldOps* ops;
        Need need;
        bool isTolerant = false;
    };
    struct Action {
        std::string_view name;
        std::function<void(Component& target, const Data& argument, ReadContext& context)> call;
    };
    struct Notice {
        std::string_view name;
        /// The handler is given the event's last argument that is a component.
        std::function<void(Component& source, Callback<Ref<Component>> handler)> subscribe;
    };
    struct Hooks {
        bool frame = false, lateFrame = false, physicsStep = false;
    };
    using Describer = void (*)(TypeInfo&);

    /// A class that is not registered is found by no name: for checks of descriptions that are made up.
    TypeInfo(const std::type_info& id, Describer describe, void* (*create)(), Hooks hooks, bool isRegistered = true);

    /// Every class that has a `Describe`, by name.
    static std::vector<const TypeInfo*> All();
    static const TypeInfo* Find(std::string_view className);
    static const TypeInfo* Find(const std::type_info& id);
    /// This class or a subclass of it, by the name that "$type" gives.
    const TypeInfo* FindStored(std::string_view storedName) const;
    /// This class and its described subclasses, by name.
    std::vector<const TypeInfo*> Family() const;

    /// A record that some class declares with `Record`: the record type that it extends, and its fields.
    struct DeclaredRecord {
        const TypeInfo* extends = nullptr;
        std::vector<const Field*> fields;
        /// Those that declare it, which declare the same fields.
        std::vector<const TypeInfo*> classes;
    };
    using DeclaredRecords = std::map<std::string, DeclaredRecord, std::less<>>;
    static const DeclaredRecord* FindDeclaredRecord(std::string_view storedName);
    /// Every record that the described classes declare, by its name. The first call describes every class and throws
    /// what Collect finds, again at each call until it passes.
    static const DeclaredRecords& AllDeclaredRecords();
    /// The records that these classes declare. Throws, naming the classes or the field, when two classes declare one
    /// record with other fields, or a record would hold a field twice: such a save loses what it holds silently.
    static DeclaredRecords CollectRecords(const std::vector<const TypeInfo*>& types);
    /// The name of the record that this class's saved fields go into, from itself or its nearest base; empty for none.
    const std::string& RecordName() const;
    /// Writes the fields that this class and its bases declare `Saved`, from an instance of exactly this class.
    DeclaredFields WriteSaved(const void* instance, WriteContext& context) const;
    /// Reads them back when the record is this class's own; tells whether it was.
    bool ReadSaved(void* instance, const DeclaredFields& record, ReadContext& context) const;
    /// The record part that instances of this record type carry, if it has one.
    DeclaredFields* DeclaredPartOf(void* instance) const;

    const std::string& Name() const { return name; }
    const std::string& StoredName() const;
    /// Its own name, then those of its bases.
    std::vector<std::string> Lineage() const;
    bool IsA(const TypeInfo& other) const;
    /// Whether the C++ class derives from `base`, which its Describe may have failed to say.
    bool DerivesFrom(const std::type_info& base) const;
    bool CanCreate() const { return create != nullptr; }
    Hooks GetHooks() const { return hooks; }

    /// A new instance as its base `as`, which the caller owns.
    void* Create(const TypeInfo& as) const;
    bool HasField(std::string_view fieldName) const;
    /// The fields that this class itself declares, in their order, and the classes that it names as bases: what a
    /// description of the data is made of.
    const std::vector<Field>& OwnFields() const { return Described().fields; }
    std::vector<const TypeInfo*> BaseTypes() const;
    /// Whether the members that it does not know are kept, by this class or a base.
    bool KeepsUnknown() const;
    const Action* FindAction(std::string_view actionName) const;
    const Notice* FindEvent(std::string_view eventName) const;

    // `instance` points at an object of exactly this class.
    void* Upcast(void* instance, const TypeInfo& to) const;
    /// Where an instance keeps the members that its class does not know, if it does.
    UnknownMembers* UnknownPlace(void* instance) const;
    void Read(void* instance, const Data& data, ReadContext& context) const;
    /// As Read, straight from the text. With `markers`, those of the map are noted there.
    void Scan(void* instance, JsonReader& in, ReadContext& context, JsonMarkers* markers = nullptr) const;
    Data Write(const void* instance, WriteContext& context) const;
    /// The map that Write gives, straight into the text.
    void Print(const void* instance, JsonPrinter& out) const;
    /// Its members only, for a printer that adds some of its own.
    void PrintMembers(const void* instance, JsonPrinter& out) const;
    /// What PrintMembers prints from.
    void ImageMembers(const void* instance, ValueImage& image) const;
    void CopyFields(void* to, const void* from) const;
    void Remap(void* instance, const CloneMap& clones) const;

private:
    template <class T> friend class Type;
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    /// False for a tolerant field whose value cannot be read.
    bool ReadField(const Field& field, void* value, const Data& given, ReadContext& context) const;

    /// Runs `Describe` at the first need.
    const TypeInfo& Described() const;
    template <class Visit> void ForEachField(void* instance, const Visit& visit) const;
    bool HasDistinctFieldNames(void* instance) const;
    template <class Member>
    const Member* FindMember(std::vector<Member> TypeInfo::*members, std::string_view memberName) const;
    void AddBase(const TypeInfo& type, void* (*upcast)(void*));
    void AddField(std::string_view fieldName, std::ptrdiff_t offset, const FieldOps& ops, Need need);
    template <class Visit> void ForEachSaved(void* instance, const Visit& visit) const;
    const TypeInfo* RecordBase() const;

    const std::type_info& id;
    std::string name;
    std::string storedName;
    Describer describe;
    void* (*create)();
    Hooks hooks;
    std::ptrdiff_t unknownOffset = -1;
    /// Whether this class or a base keeps unknown members: 0 not yet known, 1 no, 2 yes.
    mutable std::atomic<std::int8_t> keepsUnknown = 0;
    mutable std::once_flag once;
    /// Set once `Describe` has run: saving and loading ask for the description of each value, and going through
    /// the once flag each time cost them a twentieth of their work.
    mutable std::atomic<bool> isDescribed = false;
    std::vector<Base> bases;
    std::vector<Field> fields;
    /// Declared with `Record`, `RecordBase` and `Saved`.
    std::string recordName;
    /// What RecordName gives, once it is known.
    mutable std::atomic<const std::string*> foundRecordName = nullptr;
    const TypeInfo* recordBase = nullptr;
    std::vector<Field> savedFields;
    std::optional<std::ptrdiff_t> declaredPart;
    std::vector<Action> actions;
    std::vector<Notice> events;
};

template <class T>
concept Describable = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T> const TypeInfo& TypeOf();
