#pragma once

#include <vector>

/// The first position of `value`, or -1.
template <class List, class T> int IndexOf(const List& list, const T& value) {
    int index = 0;
    for (const auto& entry : list) {
        if (entry == value) return index;
        ++index;
    }
    return -1;
}

template <class List, class T> bool Contains(const List& list, const T& value) {
    return IndexOf(list, value) >= 0;
}

template <class List> int Count(const List& list) {
    return int(list.size());
}

template <class List> bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// Appends `value` unless it is there; true when it was appended.
template <class E, class T> bool AddUnique(std::vector<E>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// Removes the first `value`; true when there was one.
template <class E, class T> bool RemoveFirst(std::vector<E>& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}
