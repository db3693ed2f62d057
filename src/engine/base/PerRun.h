#pragma once

namespace detail {
void AtEndOfRun(void (*reset)(void*), void* value);
/// Resets every PerRun, the one first used last.
void EndRun();
} // namespace detail

/// A static that is made at its first use in a run and dropped when the engine ends. Main thread only.
template <class T> class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value) {
            value = new T();
            detail::AtEndOfRun(&Reset, this);
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    static void Reset(void* self) {
        T*& value = static_cast<PerRun*>(self)->value;
        delete value;
        value = nullptr;
    }

    T* value = nullptr;
};

/// The run's one `T`, for a plain class's `Instance()`.
template <class T> T& RunValue() {
    static constinit PerRun<T> value;
    return *value;
}
