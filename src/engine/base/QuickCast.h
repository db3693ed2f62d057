#pragma once

#include <type_traits>
#include <typeinfo>

/// As dynamic_cast<To*>, for a loop over many objects of a few classes: the last class that is no `To` is kept, and
/// an object of it costs a comparison instead of a walk over its bases. Any thread may use it.
template <class To, class From>
requires std::is_polymorphic_v<From> To* QuickCast(From* from) {
    static thread_local const std::type_info* lastOther = nullptr;
    if (!from) return nullptr;
    const std::type_info* const actual = &typeid(*from);
    if (actual == lastOther) return nullptr;
    To* const cast = dynamic_cast<To*>(from);
    if (!cast) lastOther = actual;
    return cast;
}
