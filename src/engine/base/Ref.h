#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

class Tracked;

/// Tells whether one particular Tracked still exists. Safe to keep for ever, also beyond its run.
class Life {
public:
    Life() = default;

    bool IsAlive() const { return cell && cell->id == id; }
    Tracked* Target() const { return IsAlive() ? cell->target : nullptr; }
    /// Unique in the process and rising with creation; 0 when this never had a target.
    std::uint64_t Id() const { return id; }
    bool operator==(const Life& other) const { return id == other.id; }

private:
    friend class Tracked;
    struct Cell {
        std::uint64_t id = 0;
        Tracked* target = nullptr;
    };

    Cell* cell = nullptr;
    std::uint64_t id = 0;
};

/// Base of whatever a Ref can point to or a callback can belong to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Life GetLife() const { return life; }
    /// How the log names this when one of its callbacks fails.
    virtual std::string Whereabouts() const;

protected:
    /// Empties every handle to this, ahead of its destructor.
    void Expire();

private:
    Life life;
};

[[noreturn]] void FailEmptyRef();
[[noreturn]] void FailBadCast(const Tracked* from, const std::type_info& to);

/// A weak handle that reads as empty once its target is destroyed; using an empty one throws.
/// `T` is a Tracked or an interface that a Tracked implements, and may be only declared where the Ref is a member.
/// Handles compare by identity, destroyed targets included, so they are sound keys; they order by creation.
template <class T> class Ref {
    static void Accept(T*);

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))> Ref(U* target) : pointer(target) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            if (target) life = static_cast<const Tracked*>(target)->GetLife();
        } else if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
            life = tracked->GetLife();
        }
    }
    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))>
    Ref(const Ref<U>& other) : pointer(other.Get()), life(other.GetLife()) {}

    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!life.IsAlive()) FailEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.IsAlive(); }
    Life GetLife() const { return life; }

    template <class U> bool Is() const { return dynamic_cast<U*>(life.Target()) != nullptr; }
    /// The target as a `U`, or empty when it is none.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(life.Target()); }
    /// The target as a `U`; throws when it is none.
    template <class U> Ref<U> Cast() const {
        const Ref<U> cast = As<U>();
        if (!cast) FailBadCast(life.Target(), typeid(U));
        return cast;
    }

    template <class U> bool operator==(const Ref<U>& other) const { return life == other.GetLife(); }
    template <class U> bool operator==(U* other) const { return life == Ref<U>(other).GetLife(); }
    bool operator==(std::nullptr_t) const { return !life.IsAlive(); }
    bool operator<(const Ref& other) const { return life.Id() < other.life.Id(); }

private:
    T* pointer = nullptr;
    Life life;
};

template <class T> Ref(T*) -> Ref<T>;

template <class T> struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.GetLife().Id(); }
};

/// Whom something deferred belongs to: `this`, a Ref, or nullptr for what lasts as long as the run.
class Keeper {
public:
    Keeper(std::nullptr_t) : isRun(true) {}
    Keeper(const Tracked* owner) : life(owner ? owner->GetLife() : Life{}) {}
    template <class T> Keeper(const Ref<T>& owner) : life(owner.GetLife()) {}

    bool IsAlive() const { return isRun || life.IsAlive(); }
    Tracked* Target() const { return life.Target(); }
    bool operator==(const Keeper&) const = default;

private:
    Life life;
    bool isRun = false;
};
