#pragma once

#include "engine/base/Event.h"
#include "engine/base/Strings.h"
#include "engine/data/Codec.h"
#include "engine/data/UnknownMembers.h"

#include <bit>

namespace detail {

template <class T> struct IsSharedPointer : std::false_type {};
template <class T> struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

/// The names of the plain values in a description of the data.
template <class F> constexpr std::string_view PlainShape = {};
template <> inline constexpr std::string_view PlainShape<bool> = "bool";
template <> inline constexpr std::string_view PlainShape<std::uint8_t> = "byte";
template <> inline constexpr std::string_view PlainShape<int> = "int";
template <> inline constexpr std::string_view PlainShape<std::int64_t> = "long";
template <> inline constexpr std::string_view PlainShape<float> = "float";
template <> inline constexpr std::string_view PlainShape<double> = "double";
template <> inline constexpr std::string_view PlainShape<std::string> = "text";
template <> inline constexpr std::string_view PlainShape<Data> = "any";
template <> inline constexpr std::string_view PlainShape<Vec2> = "Vec2";
template <> inline constexpr std::string_view PlainShape<Vec3> = "Vec3";
template <> inline constexpr std::string_view PlainShape<Quat> = "Quat";
template <> inline constexpr std::string_view PlainShape<Color> = "Color";
template <> inline constexpr std::string_view PlainShape<Rect> = "Rect";
template <> inline constexpr std::string_view PlainShape<const TypeInfo*> = "class";

/// What a value of `F` is in the data: a plain value by its short name, a described class by the name that "$type"
/// gives, and the containers around them.
template <class F> std::string ShapeOf(ShapeSink& sink) {
    if constexpr (!PlainShape<F>.empty())
        return std::string(PlainShape<F>);
    else if constexpr (NamedEnum<F>) {
        sink.Enumeration(DescribeEnum(F{}));
        return DescribeEnum(F{}).Name();
    } else if constexpr (IsRef<F>::value)
        return "reference";
    else if constexpr (IsOptional<F>::value)
        return ShapeOf<typename F::value_type>(sink) + "?";
    else if constexpr (IsSharedPointer<F>::value)
        return "shared " + ShapeOf<typename F::element_type>(sink);
    else if constexpr (IsVector<F>::value)
        return "list<" + ShapeOf<typename F::value_type>(sink) + ">";
    else if constexpr (requires { typename F::mapped_type; })
        return "map<" + ShapeOf<typename F::key_type>(sink) + ", " + ShapeOf<typename F::mapped_type>(sink) + ">";
    else if constexpr (Describable<F>) {
        sink.Class(TypeOf<F>());
        return TypeOf<F>().StoredName();
    } else
        return ClassName(typeid(F));
}

template <class F> struct FieldOpsOf {
    static void Read(void* value, const Data& data, ReadContext& context) {
        Codec<F>::Read(*static_cast<F*>(value), data, context);
    }
    static void Scan(void* value, JsonReader& in, ReadContext& context) {
        ScanWith<F>(*static_cast<F*>(value), in, context);
    }
    static Data Write(const void* value, WriteContext& context) {
        return Codec<F>::Write(*static_cast<const F*>(value), context);
    }
    static void Print(const void* value, JsonPrinter& out) { PrintWith<F>(*static_cast<const F*>(value), out); }
    static void Image(const void* value, ValueImage& image) { ImageWith<F>(*static_cast<const F*>(value), image); }
    static void Copy(void* to, const void* from) { *static_cast<F*>(to) = *static_cast<const F*>(from); }
    static void Remap(void* value, const CloneMap& clones) { Codec<F>::Remap(*static_cast<F*>(value), clones); }
    static bool Derive([[maybe_unused]] void* value, [[maybe_unused]] std::string_view name,
                       [[maybe_unused]] ReadContext& context) {
        if constexpr (requires { &Codec<F>::Derive; })
            return Codec<F>::Derive(*static_cast<F*>(value), name, context);
        else
            return false;
    }
    static void Check([[maybe_unused]] const Data& data, [[maybe_unused]] ReadContext& context) {
        if constexpr (std::is_default_constructible_v<F>) {
            F value{};
            Codec<F>::Read(value, data, context);
        }
    }
    static std::string Shape(ShapeSink& sink) { return ShapeOf<F>(sink); }
    static constexpr FieldOps Ops{&Read,  &Scan,   &Write, &Print, &Image,        &Copy,
                                  &Remap, &Derive, &Check, &Shape, NumberNames<F>};
};

Ref<Component> ComponentOf(Life life);
template <class T> void NoteSubject(Ref<Component>& subject, const Ref<T>& argument) {
    subject = ComponentOf(argument.GetLife());
}
inline void NoteSubject(Ref<Component>&, const auto&) {}

/// A hook that is overridden is either hidden from here or no longer a member of Component.
template <class T> constexpr TypeInfo::Hooks HooksOf() {
    using Untouched = void (Component::*)();
    return {!requires {requires std::is_same_v<decltype(&T::OnFrame), Untouched>;
}
, !requires {
    requires std::is_same_v<decltype(&T::OnLateFrame), Untouched>;
}
, !requires {
    requires std::is_same_v<decltype(&T::OnPhysicsStep), Untouched>;
}
}; // namespace detail
}

} // namespace detail

/// What `static void Describe(Type<T>& type)` is given. Using it registers the class, before main.
template <class T> class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// The base class, or an interface under which Implementations should find this class.
    template <class B> Type& Base() {
        Info().AddBase(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    /// The name that "$type" carries.
    Type& StoredAs(std::string_view name) {
        Info().storedName = name;
        return *this;
    }

    /// Members of the data that the class does not know are kept there, and written back in their places.
    template <class C> Type& KeepsUnknownMembers(UnknownMembers C::*place) {
        Info().unknownOffset = std::bit_cast<std::ptrdiff_t>(place);
        return *this;
    }

    /// The "$type" of the record into which this class's `Saved` fields and those of its bases go, beside what the
    /// record that it extends holds. A record of another class restores that part only.
    Type& Record(std::string_view name) {
        Info().recordName = name;
        return *this;
    }
    /// The record type that the records declared by this class and its subclasses extend.
    template <class R> Type& RecordBase() {
        Info().recordBase = &TypeOf<R>();
        return *this;
    }
    /// A field of the class's record: written when the object is saved and read back when its own record is applied.
    template <class F, class C> Type& Saved(std::string_view name, F C::*member) {
        F T::*const own = member;
        Info().savedFields.push_back(
            {name, std::bit_cast<std::ptrdiff_t>(own), &detail::FieldOpsOf<F>::Ops, TypeInfo::Need::Optional});
        return *this;
    }
    /// Where records of this type keep the fields that a class declares.
    Type& CarriesDeclared(DeclaredFields T::*member) {
        Info().declaredPart = std::bit_cast<std::ptrdiff_t>(member);
        return *this;
    }

    /// Keeps its start value when the data leaves it out.
    template <class F, class C> Type& Optional(std::string_view name, F C::*member) {
        return Field<F>(name, member, TypeInfo::Need::Optional);
    }
    /// As Optional, for data that other programs write too: a value that cannot be read leaves the start value.
    template <class F, class C> Type& Tolerant(std::string_view name, F C::*member) {
        Field<F>(name, member, TypeInfo::Need::Optional);
        Info().fields.back().isTolerant = true;
        return *this;
    }
    /// A reference that the data leaves out is looked for: on a descendant named like the field, then on the
    /// component's own object.
    template <class F, class C> Type& Derived(std::string_view name, F C::*member) {
        return Field<F>(name, member, TypeInfo::Need::Derived);
    }
    /// As Derived, but it is an error when there is no value in the end.
    template <class F, class C> Type& Required(std::string_view name, F C::*member) {
        return Field<F>(name, member, TypeInfo::Need::Required);
    }

    /// A method that wiring, clips and messages can call by name, with at most one argument.
    template <class R, class C> Type& Action(std::string_view name, R (C::*method)()) {
        Info().actions.push_back(
            {name, [method](Component& target, const Data&, ReadContext&) { (dynamic_cast<T&>(target).*method)(); }});
        return *this;
    }
    template <class R, class C, class A> Type& Action(std::string_view name, R (C::*method)(A)) {
        Info().actions.push_back({name, [method](Component& target, const Data& data, ReadContext& context) {
                                      std::remove_cvref_t<A> argument{};
                                      Codec<decltype(argument)>::Read(argument, data, context);
                                      (dynamic_cast<T&>(target).*method)(std::move(argument));
                                  }});
        return *this;
    }

    /// An event that data can wire to actions.
    template <class C, class... Args> Type& Raises(std::string_view name, Event<Args...> C::*event) {
        Info().events.push_back(
            {name, [event](Component& source, const Callback<Ref<Component>>& handler) {
                 (dynamic_cast<T&>(source).*event).Add(handler.GetKeeper(), [handler](Args... args) {
                     Ref<Component> subject;
                     (detail::NoteSubject(subject, args), ...);
                     handler(subject);
                 });
             }});
        return *this;
    }

private:
    template <class F> Type& Field(std::string_view name, F T::*member, TypeInfo::Need need) {
        // A pointer to a data member is its offset. Storing that spares a template instance for each field.
        Info().AddField(name, std::bit_cast<std::ptrdiff_t>(member), detail::FieldOpsOf<F>::Ops, need);
        return *this;
    }

    TypeInfo& Info() {
        static_cast<void>(&registered);
        return info;
    }

    static inline const TypeInfo* const registered = &TypeOf<T>();
    TypeInfo& info;
};

template <class T> const TypeInfo& TypeOf() {
    static const TypeInfo* const info = [] {
        TypeInfo::Describer describe = nullptr;
        void* (*create)() = nullptr;
        if constexpr (Describable<T>) {
            describe = [](TypeInfo& described) {
                Type<T> type(described);
                T::Describe(type);
            };
            if constexpr (requires { new T(); }) create = []() -> void* { return new T(); };
        }
        return new TypeInfo(typeid(T), describe, create, detail::HooksOf<T>());
    }();
    return *info;
}

/// One new instance of every class that names `I` among its bases and can be made, in the order of their names.
template <class I> std::vector<std::unique_ptr<I>> Implementations() {
    std::vector<std::unique_ptr<I>> instances;
    for (const TypeInfo* type : TypeOf<I>().Family())
        if (type->CanCreate()) instances.emplace_back(static_cast<I*>(type->Create(TypeOf<I>())));
    return instances;
}
