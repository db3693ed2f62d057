/*
 * Keeps a process-wide registry of described classes and applies what they declared to live
 * objects: reading from data or text, writing, printing, copying and remapping. A class registers
 * at construction, but its description is filled in only when Described() is first called, so the
 * methods go through that before they use bases, fields or names. Work on an object runs through
 * ForEachField, which hands a field's address to its FieldOps and then enters the bases with an
 * adjusted pointer. Read and Scan share one order and one treatment of unknown members, as do
 * Write and PrintMembers, so a change to one belongs in its partner too. The mutex guards the maps
 * by class name and by identity; the stored-name and record indexes are built once and then read
 * without it.
 */
#include "engine/data/TypeInfo.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/data/Codec.h"
#include "engine/data/JsonReader.h"
#include "engine/data/UnknownMembers.h"

#include <array>
#include <cxxabi.h>
#include <map>
#include <span>
#include <typeindex>
#include <unordered_map>

namespace {

// `byName` allows several classes with one name and gives All() its sorted order. The other maps
// hold one entry for a key, and the first to arrive stays.
struct Registry {
    std::mutex mutex;
    std::multimap<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::map<std::string, const TypeInfo*, std::less<>> byStoredName;
    TypeInfo::DeclaredRecords declaredRecords;
};

// Built at the first call and never destroyed, so TypeInfo objects made during static
// initialisation can register in whatever order they run, and code that runs at exit can still
// look classes up.
Registry& Types() {
    static auto* const registry = new Registry;
    return *registry;
}

/// Walks the C++ bases that the compiler records for a class.
bool Derives(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    // The C++ ABI uses this form for a class with a single public, non-virtual base and the one
    // below for other inheritance. A class without bases matches neither, which ends the walk with
    // false. Access is not looked at, so a private base counts as well.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return Derives(*single->__base_type, base);
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        for (unsigned i = 0; i < several->__base_count; ++i)
            if (Derives(*several->__base_info[i].__base_type, base)) return true;
    return false;
}

} // namespace

// Only notes the describer and does not run it, since the classes that it refers to may not be
// constructed yet. The registry keeps the bare `this`, so a registered TypeInfo must stay alive
// and in place for as long as lookups happen.
TypeInfo::TypeInfo(const std::type_info& id, Describer describe, void* (*create)(), Hooks hooks, bool isRegistered)
    : id(id), name(ClassName(id)), describe(describe), create(create), hooks(hooks) {
    if (!describe || !isRegistered) return;
    const std::lock_guard lock(Types().mutex);
    Types().byName.emplace(name, this);
    Types().byId.emplace(id, this);
}

const TypeInfo& TypeInfo::Described() const {
    // The acquire here pairs with the release below: a thread that sees true also sees the filled
    // vectors and names, and can read them without a lock.
    if (describe && !isDescribed.load(std::memory_order_acquire)) {
        // A describer must not ask for its own class's description, as call_once would then wait
        // for itself. If it throws, the flag stays unset and the next use runs it again.
        std::call_once(once, describe, const_cast<TypeInfo&>(*this));
        isDescribed.store(true, std::memory_order_release);
    }
    return *this;
}

bool TypeInfo::DerivesFrom(const std::type_info& base) const {
    return Derives(id, base);
}

void TypeInfo::AddBase(const TypeInfo& type, void* (*upcast)(void*)) {
    bases.push_back({&type, upcast});
}

void TypeInfo::AddField(std::string_view fieldName, std::ptrdiff_t offset, const FieldOps& ops, Need need) {
    fields.push_back({fieldName, offset, &ops, need});
}

std::vector<const TypeInfo*> TypeInfo::All() {
    const std::lock_guard lock(Types().mutex);
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types().byName) all.push_back(type);
    return all;
}

const TypeInfo* TypeInfo::Find(std::string_view className) {
    const std::lock_guard lock(Types().mutex);
    const auto found = Types().byName.find(className);
    return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    // A save asks this for each record: what was found is kept at hand by the address of the class's identity.
    // The last few found are tried first, by the address alone: a save goes back and forth among a handful.
    thread_local std::array<std::pair<const std::type_info*, const TypeInfo*>, 16> recent{};
    // Dividing by the alignment drops address bits that are the same for all identities, which
    // would otherwise crowd them into few slots. With an alignment of 8, address 4160 gives 520,
    // and 520 % 16 is slot 8. An unused slot holds null, which no identity's address equals.
    auto& slot = recent[(std::uintptr_t(&id) / alignof(std::type_info)) % recent.size()];
    if (slot.first == &id) return slot.second;
    thread_local std::unordered_map<const std::type_info*, const TypeInfo*> known;
    if (const auto found = known.find(&id); found != known.end()) return (slot = {&id, found->second}).second;
    const std::lock_guard lock(Types().mutex);
    // The shared map compares types and not addresses, so a type whose identity exists at two
    // addresses is found through both, and each address gets its own entry in `known`.
    const auto found = Types().byId.find(id);
    // A miss is not remembered, so a class that registers later is still found by this thread.
    if (found == Types().byId.end()) return nullptr;
    known.emplace(&id, found->second);
    slot = {&id, found->second};
    return found->second;
}

const TypeInfo* TypeInfo::FindStored(std::string_view wanted) const {
    static std::once_flag indexed;
    std::call_once(indexed, [] {
        // All() has released the mutex by the time StoredName runs the describers, so a describer
        // may itself call Find without a deadlock.
        for (const TypeInfo* type : All()) Types().byStoredName.emplace(type->StoredName(), type);
    });
    // Reading any record first makes sure that no class declares a record that a struct already is, which would
    // otherwise be read as the struct and lose the class's fields without a word.
    FindDeclaredRecord({});
    const auto found = Types().byStoredName.find(wanted);
    // A name that belongs to a class outside this one's family gives null, just as an unknown name
    // does.
    return found != Types().byStoredName.end() && found->second->IsA(*this) ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Family() const {
    auto family = All();
    std::erase_if(family, [&](const TypeInfo* type) { return !type->IsA(*this); });
    return family;
}

const std::string& TypeInfo::StoredName() const {
    // Described() has to be evaluated before `storedName` is used, because the describer may be
    // what sets it. A class that gave no stored name goes by its class name.
    return Described().storedName.empty() ? name : storedName;
}

std::vector<std::string> TypeInfo::Lineage() const {
    std::vector<std::string> names{name};
    for (const Base& base : Described().bases)
        for (const std::string& baseName : base.type->Lineage()) AddUnique(names, baseName);
    return names;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other ||
           std::ranges::any_of(Described().bases, [&](const Base& base) { return base.type->IsA(other); });
}

// Searches depth first and adjusts the pointer at each step, since a second base does not begin
// where the object does. Gives null when `to` is neither this class nor among its declared bases.
void* TypeInfo::Upcast(void* instance, const TypeInfo& to) const {
    if (this == &to) return instance;
    for (const Base& base : Described().bases)
        if (void* found = base.type->Upcast(base.upcast(instance), to)) return found;
    return nullptr;
}

void* TypeInfo::Create(const TypeInfo& as) const {
    // Checked before anything is made, so a refused call leaves no instance behind. IsA follows
    // the same bases as Upcast, so the conversion below finds its way once this has passed.
    if (!create || !IsA(as)) Fail("{} cannot be made as a {}", name, as.name);
    return Upcast(create(), as);
}

// `members` picks the list to search: fields, actions or events. A class's own members come before
// those of its bases, so a subclass's entry hides a base's entry of the same name.
template <class Member>
const Member* TypeInfo::FindMember(std::vector<Member> TypeInfo::*members, std::string_view memberName) const {
    for (const Member& member : Described().*members)
        if (member.name == memberName) return &member;
    for (const Base& base : bases)
        if (const Member* found = base.type->FindMember(members, memberName)) return found;
    return nullptr;
}

bool TypeInfo::HasField(std::string_view fieldName) const {
    return FindMember(&TypeInfo::fields, fieldName) != nullptr;
}

const TypeInfo::Action* TypeInfo::FindAction(std::string_view actionName) const {
    return FindMember(&TypeInfo::actions, actionName);
}

const TypeInfo::Notice* TypeInfo::FindEvent(std::string_view eventName) const {
    return FindMember(&TypeInfo::events, eventName);
}

/// The class's own fields, then those of its bases: the order of the save file.
template <class Visit> void TypeInfo::ForEachField(void* instance, const Visit& visit) const {
    // An offset counts from the start of the class that declares the field, so a base needs the
    // pointer that its own upcast gives. This line also makes sure that `bases` is filled before
    // the next one uses it.
    for (const Field& field : Described().fields) visit(field, static_cast<char*>(instance) + field.offset);
    for (const Base& base : bases) base.type->ForEachField(base.upcast(instance), visit);
}

std::vector<const TypeInfo*> TypeInfo::BaseTypes() const {
    std::vector<const TypeInfo*> found;
    for (const Base& base : Described().bases) found.push_back(base.type);
    return found;
}

bool TypeInfo::KeepsUnknown() const {
    // Most values that are read and written are small ones that keep nothing, and this is asked of each.
    if (keepsUnknown == 0)
        keepsUnknown = Described().unknownOffset >= 0 ||
                               std::ranges::any_of(bases, [](const Base& base) { return base.type->KeepsUnknown(); })
                           ? 2
                           : 1;
    return keepsUnknown == 2;
}

// The nearest place wins: the class's own, then the first that its bases offer. The result points
// into the instance and is valid only as long as that is.
UnknownMembers* TypeInfo::UnknownPlace(void* instance) const {
    if (!KeepsUnknown()) return nullptr;
    if (Described().unknownOffset >= 0)
        return reinterpret_cast<UnknownMembers*>(static_cast<char*>(instance) + unknownOffset);
    for (const Base& base : bases)
        if (UnknownMembers* place = base.type->UnknownPlace(base.upcast(instance))) return place;
    return nullptr;
}

/// Whether no two of the fields of the class and its bases have one name.
bool TypeInfo::HasDistinctFieldNames(void* instance) const {
    // Kept for each thread, so that asking takes no lock. The answer depends on the class alone;
    // the instance only serves to walk the fields.
    thread_local std::unordered_map<const TypeInfo*, bool> known;
    const auto [place, isNew] = known.try_emplace(this);
    if (isNew) {
        std::vector<std::string_view> all;
        ForEachField(instance, [&](const Field& field, void*) { all.push_back(field.name); });
        // Sorting puts equal names side by side, so comparing neighbours is enough to find a
        // repeated one.
        std::ranges::sort(all);
        place->second = std::ranges::adjacent_find(all) == all.end();
    }
    return place->second;
}

bool TypeInfo::ReadField(const Field& field, void* value, const Data& given, ReadContext& context) const {
    // A strict or trial read has to let the failure reach its caller. Only an ordinary read of a
    // tolerant field turns it into a warning, and then the value stays as the failed read left it.
    if (!field.isTolerant || context.isStrict || context.isTrial) {
        field.ops->read(value, given, context);
        return true;
    }
    try {
        field.ops->read(value, given, context);
        return true;
    } catch (const Failure& failure) {
        Log::Warning("{}: '{}' cannot be read, and keeps what could be: {}", name, field.name, failure.what());
        return false;
    }
}

void TypeInfo::Read(void* instance, const Data& data, ReadContext& context) const {
    // Null passes as well as a map does. Anything else is rejected here, and in a strict read so
    // are unknown names below, before a field has been changed.
    if (!data.IsMap() && !data.IsNull()) data.Reject(fmt::format("a {} needs a map of fields", name));
    if (context.isStrict)
        for (const Data& member : data)
            if (!HasField(member.Key())) member.Reject(fmt::format("{} has no field '{}'", name, member.Key()));

    // Counts the fields that the data had a member for. Compared with the size of the map
    // afterwards, it tells whether unknown members are left without looking each name up.
    int known = 0;
    // A name that a newer program gave a value, such as a member of an enumeration that this one does not know.
    std::vector<const Data*> unreadNames;
    // What a newer program put into a vector's map: the field, the member before, and the member.
    std::vector<std::tuple<std::string_view, std::string, const Data*>> within;
    // Data that this program wrote has the fields in their order, so each is looked for first where the last one
    // was found. That is the member that Find gives only while every one before it was found so, and while no two
    // fields share a name.
    const std::span<const Data> members(data.begin(), data.end());
    size_t next = 0;
    bool isInStep = data.IsMap() && HasDistinctFieldNames(instance);
    ForEachField(instance, [&](const Field& field, void* value) {
        const Data* given = nullptr;
        // With fields a, b, c and members a, c: a is taken in step, then b meets c, so the step is
        // lost and b is looked up and not found. From there on each field goes through Find, c
        // included.
        if (isInStep && next < members.size() && members[next].Key() == field.name)
            given = &members[next++];
        else
            isInStep = false, given = data.Find(field.name);
        known += given != nullptr;
        // A strict read treats an explicit null as if the member were left out, so it goes on to
        // the checks of need below. Other reads hand the null to the field.
        if (given && !(context.isStrict && given->IsNull())) {
            // Only text is remembered from a field that could not be read, so that it can be put
            // back when the record is written.
            if (!ReadField(field, value, *given, context) && given->IsText()) unreadNames.push_back(given);
            // With number names x and y and members x, w, y, the member w is noted as coming after
            // x. Names already known are not noted, since the field itself writes them.
            if (!field.ops->numberNames.empty() && given->IsMap() && !context.isStrict) {
                std::string after;
                for (const Data& member : *given) {
                    if (std::ranges::find(field.ops->numberNames, member.Key()) == field.ops->numberNames.end())
                        within.emplace_back(field.name, after, &member);
                    after = member.Key();
                }
            }
            return;
        }
        // Outside a strict read a missing member is no error: the field keeps the value that the
        // instance came with.
        if (field.need == Need::Optional || !context.isStrict) return;
        // Deriving is tried for both Derived and Required fields. If it gives nothing, only a
        // Required one is rejected.
        if (field.ops->derive && field.ops->derive(value, field.name, context)) return;
        if (field.need == Need::Required) data.Reject(fmt::format("{} needs '{}'", name, field.name));
    });

    UnknownMembers* const unknown = context.isStrict ? nullptr : UnknownPlace(instance);
    if (!unknown) return;
    // The instance may have been read before, and what was kept then must not be written back with
    // the new data.
    unknown->Clear();
    for (const Data* name : unreadNames) unknown->KeepInPlace(*name);
    for (const auto& [field, after, member] : within) unknown->KeepWithin(std::string(field), after, *member);
    // The markers of shared and derived records are the reader's own.
    const auto isMarker = [](const Data& member) { return member.Key().starts_with('$'); };
    // With fields a and b and members $type, a, b, x, `known` is 2 while 4 - 1 is 3, so the walk
    // below is needed. It passes a and b and keeps x after b.
    if (data.Size() - int(std::ranges::count_if(data, isMarker)) == known) return;
    std::string after;
    for (const Data& member : data) {
        if (isMarker(member)) continue;
        if (HasField(member.Key()))
            after = member.Key();
        else
            unknown->Keep(after, member);
    }
}

void TypeInfo::Scan(void* instance, JsonReader& in, ReadContext& context, JsonMarkers* markers) const {
    // Strict reads must see the whole map to reject unknown names and miss needed ones, and shared
    // field names break the matching by order. These cases, and text that is not a map, are loaded
    // as Data and given to Read.
    if (context.isStrict || in.Peek() != '{' || !HasDistinctFieldNames(instance)) {
        Data data;
        in.Member(data);
        Read(instance, data, context);
        if (markers)
            for (auto [name, marker] :
                 {std::pair{"$type", &markers->type}, {"$id", &markers->id}, {"$ref", &markers->ref}})
                if (const Data* given = data.Find(name)) *marker = *given;
        return;
    }
    // The fields of every record that is being read, each record's after those of the one that holds it.
    struct Place {
        const Field* field;
        void* value;
    };
    // Serves as a stack shared by nested calls on one thread, which saves an allocation for each
    // record. A call owns the range from `first` to `last`, and records inside it add theirs
    // behind and remove them again.
    thread_local std::vector<Place> places;
    const size_t first = places.size();
    ForEachField(instance, [&](const Field& field, void* value) { places.push_back({&field, value}); });
    const size_t last = places.size();
    // Takes this record's places off again on every way out, exceptions included; otherwise the
    // enclosing record would be followed by stale entries.
    const struct Release {
        size_t first;
        ~Release() { places.resize(first); }
    } release{first};

    UnknownMembers* const unknown = UnknownPlace(instance);
    if (unknown) unknown->Clear();
    // Read where the members come in the order of the fields, as Read takes them, and no field is named twice.
    size_t next = first;
    std::string_view after;
    in.BeginMap();
    // The name expected next is passed along while fields remain, but the key is still compared
    // below, so another name there is handled too.
    while (next != last ? in.NextMember(places[next].field->name) : in.NextMember()) {
        // Searches only forwards, so fields that the text leaves out are passed over and keep
        // their values. With fields a, b, c and text a, c: c is found at the third place and
        // `next` becomes `last`.
        size_t found = next;
        while (found != last && places[found].field->name != in.Key()) ++found;
        if (found != last) {
            // Copied rather than referred to, because a nested Scan below may grow `places` and
            // move its contents.
            const Place place = places[found];
            next = found + 1;
            if (!place.field->name.starts_with('$')) after = place.field->name;
            place.field->ops->scan(place.value, in, context);
            continue;
        }
        // A key that names a field already passed is out of order or repeated, and must not be
        // mistaken for an unknown member. With fields a, b, c and text a, c, b, the search for b
        // starts after c and finds nothing, but this finds it.
        if (std::any_of(places.begin() + std::ptrdiff_t(first), places.begin() + std::ptrdiff_t(next),
                        [&](const Place& place) { return place.field->name == in.Key(); }))
            in.Abandon();
        // The markers of shared and derived records are the reader's own.
        if (markers && in.Key().starts_with('$')) {
            in.NoteMarker(*markers);
            continue;
        }
        // Markers that nobody asked for are skipped and not kept, as in Read, and so are unknown
        // members when the class has no place for them.
        if (!unknown || in.Key().starts_with('$')) {
            in.Skip();
            continue;
        }
        Data member;
        in.Member(member);
        unknown->Keep(std::string(after), member);
    }
}

Data TypeInfo::Write(const void* instance, WriteContext& context) const {
    int count = 0;
    // Counted ahead so that the map is reserved once: three fields and two declared values give
    // room for 3 + 2 + 2 = 7 members.
    ForEachField(const_cast<void*>(instance), [&](const Field&, const void*) { ++count; });
    Data data = Data::Map();
    // The fields that a class declared come first, as those of a subclass do.
    const DeclaredFields* declared = DeclaredPartOf(const_cast<void*>(instance));
    // An empty stored name means that the record carries nothing from a declaring class, even
    // though the part itself is there.
    const bool hasDeclared = declared && !declared->storedName.empty();
    // Room for the "$type" and "$id" that a shared record may be given.
    data.Reserve(count + 2 + (hasDeclared ? declared->values.Size() : 0));
    if (hasDeclared)
        for (const Data& value : declared->values) data.Append(value.Key(), value);
    ForEachField(const_cast<void*>(instance), [&](const Field& field, const void* value) {
        data.Append(std::string(field.name), field.ops->write(value, context));
    });
    // Comes last, since kept members go back behind known ones that must already be in the map.
    if (const UnknownMembers* unknown = UnknownPlace(const_cast<void*>(instance))) unknown->Restore(data);
    return data;
}

void TypeInfo::Print(const void* instance, JsonPrinter& out) const {
    out.BeginMap();
    PrintMembers(instance, out);
    out.EndMap();
}

void TypeInfo::PrintMembers(const void* instance, JsonPrinter& out) const {
    void* const self = const_cast<void*>(instance);
    const DeclaredFields* declared = DeclaredPartOf(self);
    const Data* const declaredValues = declared && !declared->storedName.empty() ? &declared->values : nullptr;
    const UnknownMembers* const unknown = UnknownPlace(self);
    // Without unknown members there is nothing to interleave, so the values go straight out and no
    // lists are built.
    if (!unknown || unknown->IsEmpty()) {
        if (declaredValues)
            for (const Data& value : *declaredValues) {
                out.Key(value.Key());
                out.Value(value);
            }
        ForEachField(self, [&](const Field& field, const void* value) {
            out.Key(field.name);
            field.ops->print(value, out);
        });
        return;
    }

    // The members in the order of Write, for the unknown ones to go back among them.
    struct Member {
        const Data* declared;
        const Field* field;
        const void* value;
    };
    std::vector<Member> members;
    std::vector<std::string_view> names;
    if (declaredValues)
        for (const Data& value : *declaredValues) {
            members.push_back({&value, nullptr, nullptr});
            names.push_back(value.Key());
        }
    ForEachField(self, [&](const Field& field, const void* value) {
        members.push_back({nullptr, &field, value});
        names.push_back(field.name);
    });
    unknown->Interleave(
        names,
        [&](size_t index) {
            const Member& member = members[index];
            out.Key(names[index]);
            if (member.declared) {
                out.Value(*member.declared);
            } else if (unknown->HasWithin(names[index])) {
                WriteContext context;
                Data written = member.field->ops->write(member.value, context);
                unknown->RestoreWithin(names[index], written);
                out.Value(written);
            } else {
                member.field->ops->print(member.value, out);
            }
        },
        [&](const Data& kept) {
            out.Key(kept.Key());
            out.Value(kept);
        });
}

void TypeInfo::ImageMembers(const void* instance, ValueImage& image) const {
    void* const self = const_cast<void*>(instance);
    const DeclaredFields* declared = DeclaredPartOf(self);
    const bool hasDeclared = declared && !declared->storedName.empty();
    // Noted even when false, so that a record with a declared part and one without differ from the
    // start of the image. The fields below go in without their names, so an image means something
    // only together with its class.
    image.Add(hasDeclared);
    if (hasDeclared) {
        image.AddText(declared->storedName);
        image.AddData(declared->values);
    }
    ForEachField(self, [&](const Field& field, const void* value) { field.ops->image(value, image); });
    if (const UnknownMembers* unknown = UnknownPlace(self)) unknown->AddTo(image);
}

void TypeInfo::CopyFields(void* to, const void* from) const {
    ForEachField(to, [&](const Field& field, char* value) {
        // The distance from `to` already includes the shift of the base that declares the field: a
        // base at 16 with a field at 8 gives 24, which is then applied to `from`. Both must
        // therefore be instances of exactly this class.
        field.ops->copy(value, static_cast<const char*>(from) + (value - static_cast<char*>(to)));
    });
}

void TypeInfo::Remap(void* instance, const CloneMap& clones) const {
    ForEachField(instance, [&](const Field& field, void* value) { field.ops->remap(value, clones); });
}

template <class Visit> void TypeInfo::ForEachSaved(void* instance, const Visit& visit) const {
    for (const Field& field : Described().savedFields) visit(field, static_cast<char*>(instance) + field.offset);
    for (const Base& base : bases) base.type->ForEachSaved(base.upcast(instance), visit);
}

// The pointer that is cached leads to a string inside a TypeInfo, so it must not be changed or
// moved after the description is made.
const std::string& TypeInfo::RecordName() const {
    // Asked for each object of a save, whose line of bases is long.
    if (const std::string* known = foundRecordName.load(std::memory_order_acquire)) return *known;
    const std::string* found = &Described().recordName;
    for (auto base = bases.begin(); found->empty() && base != bases.end(); ++base) found = &base->type->RecordName();
    // Having no record is an answer too: pointing at the class's own empty name keeps the cached
    // pointer from being null, so the bases are not walked again.
    if (found->empty()) found = &recordName;
    foundRecordName.store(found, std::memory_order_release);
    return *found;
}

const TypeInfo* TypeInfo::RecordBase() const {
    if (Described().recordBase) return recordBase;
    for (const Base& base : bases)
        if (const TypeInfo* found = base.type->RecordBase()) return found;
    return nullptr;
}

namespace {

std::string ShapeText(const TypeInfo::Field& field) {
    // The sink is needed only to call `shape`; here just the text is wanted, and the types it
    // names are ignored.
    struct Quiet : ShapeSink {
        void Enumeration(const EnumInfo&) override {}
        void Class(const TypeInfo&) override {}
    } quiet;
    return field.ops->shape(quiet);
}

/// What tells two declarations of one record apart, or nothing when they declare the same fields.
std::string FieldsDiffer(const TypeInfo::DeclaredRecord& first, const TypeInfo::DeclaredRecord& second) {
    if (first.extends != second.extends)
        return fmt::format("it extends {} against {}", first.extends->StoredName(), second.extends->StoredName());
    const auto list = [](const TypeInfo::DeclaredRecord& record) {
        std::vector<std::string> fields;
        fields.reserve(record.fields.size());
        for (const TypeInfo::Field* field : record.fields)
            fields.push_back(fmt::format("{} {}", field->name, ShapeText(*field)));
        return Join(fields, ", ");
    };
    // The order of the fields counts, so the same two fields declared the other way round are a
    // difference. Types are compared by their shape text alone.
    const std::string a = list(first), b = list(second);
    return a == b ? std::string() : fmt::format("fields ({}) against ({})", a, b);
}

} // namespace

TypeInfo::DeclaredRecords TypeInfo::CollectRecords(const std::vector<const TypeInfo*>& types) {
    DeclaredRecords records;
    for (const TypeInfo* type : types) {
        const auto savedNames = [&] {
            std::vector<std::string> names;
            names.reserve(type->savedFields.size());
            for (const Field& field : type->savedFields) names.emplace_back(field.name);
            return Join(names, ", ");
        };
        // Describes the class before `savedFields` is looked at, here and in the lambda above.
        if (type->Described().recordName.empty()) {
            // They would go into the record of a base, which knows nothing of them, or into none.
            if (!type->savedFields.empty())
                Fail("{} saves {} but declares no Record: give it `.Record(\"...\")` with a name of its own",
                     type->Name(), savedNames());
            continue;
        }
        if (type->savedFields.empty())
            Fail("{} declares the record {} but saves no field in it: declare what it keeps with `Saved`, since "
                 "`Optional` is only read from the data",
                 type->Name(), type->recordName);
        // One name for both would leave "$type" with two meanings, since FindStored goes by the
        // same names.
        for (const TypeInfo* other : types)
            if (other->describe && other->StoredName() == type->recordName)
                Fail("{} declares the record {}, which {} is already", type->Name(), type->recordName, other->Name());
        DeclaredRecord record{type->RecordBase(), {}, {type}};
        if (!record.extends) Fail("{} declares the record {} but no record base", type->Name(), type->recordName);
        type->ForEachSaved(nullptr, [&](const Field& field, void*) {
            // A name twice is written twice, and only one of them read back.
            for (const Field* earlier : record.fields)
                if (earlier->name == field.name)
                    Fail("{} saves '{}' twice in the record {}", type->Name(), field.name, type->recordName);
            // Saved values and the record's own fields are written into one map, where a shared
            // name would stand twice.
            if (record.extends->HasField(field.name))
                Fail("{} saves '{}' in the record {}, which {} has already", type->Name(), field.name, type->recordName,
                     record.extends->StoredName());
            record.fields.push_back(&field);
        });
        // The first class to declare a record sets its fields. Later ones must match it and are
        // then only added to `classes`, so a record shared by two classes has one entry.
        const auto [place, isNew] = records.try_emplace(type->recordName, record);
        if (isNew) continue;
        if (const std::string difference = FieldsDiffer(place->second, record); !difference.empty())
            Fail("{} and {} both declare the record {}, with other fields: {}. Each class needs a record name of "
                 "its own",
                 place->second.classes.front()->Name(), type->Name(), type->recordName, difference);
        place->second.classes.push_back(type);
    }
    return records;
}

const TypeInfo::DeclaredRecords& TypeInfo::AllDeclaredRecords() {
    static std::once_flag indexed;
    std::call_once(indexed, [] { Types().declaredRecords = CollectRecords(All()); });
    return Types().declaredRecords;
}

const TypeInfo::DeclaredRecord* TypeInfo::FindDeclaredRecord(std::string_view storedName) {
    const DeclaredRecords& records = AllDeclaredRecords();
    const auto found = records.find(storedName);
    // The pointer leads into an index that is not changed once it is built, so callers may hold on
    // to it.
    return found == records.end() ? nullptr : &found->second;
}

DeclaredFields TypeInfo::WriteSaved(const void* instance, WriteContext& context) const {
    if (RecordName().empty()) return {};
    DeclaredFields record{RecordName(), Data::Map()};
    ForEachSaved(const_cast<void*>(instance), [&](const Field& field, const void* value) {
        record.values.Append(std::string(field.name), field.ops->write(value, context));
    });
    return record;
}

bool TypeInfo::ReadSaved(void* instance, const DeclaredFields& record, ReadContext& context) const {
    // A record under another name belongs to another class, and the instance is left untouched.
    if (record.storedName.empty() || record.storedName != RecordName()) return false;
    ForEachSaved(instance, [&](const Field& field, void* value) {
        // A saved field that the record lacks keeps its present value. The read bypasses
        // ReadField, so a value that cannot be read throws even where the field is marked
        // tolerant.
        if (const Data* given = record.values.Find(field.name)) field.ops->read(value, *given, context);
    });
    return true;
}

DeclaredFields* TypeInfo::DeclaredPartOf(void* instance) const {
    // The offset is optional because 0 is a valid place, at the very start of the instance. The
    // class's own part comes before that of a base.
    if (Described().declaredPart)
        return reinterpret_cast<DeclaredFields*>(static_cast<char*>(instance) + *declaredPart);
    for (const Base& base : bases)
        if (DeclaredFields* found = base.type->DeclaredPartOf(base.upcast(instance))) return found;
    return nullptr;
}
