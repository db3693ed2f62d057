#pragma once

#include <list>
#include <unordered_map>

/// A hash map that iterates in insertion order.
template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { InsertAll(initial); }
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    V& operator[](const K& key) {
        const auto [place, isNew] = index.try_emplace(key);
        if (isNew) place->second = entries.emplace(entries.end(), key, V());
        return place->second->second;
    }
    V& at(const K& key) { return index.at(key)->second; }
    const V& at(const K& key) const { return index.at(key)->second; }
    /// The value under `key`, or null.
    V* Find(const K& key) {
        const auto place = index.find(key);
        return place == index.end() ? nullptr : &place->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool contains(const K& key) const { return index.contains(key); }
    bool erase(const K& key) {
        auto node = index.extract(key);
        if (node) entries.erase(node.mapped());
        return bool(node);
    }
    void clear() { *this = {}; }

    /// Fills the map anew, in the order in which the keys are placed. An entry that comes where it stood keeps its
    /// place, so that filling a map again much as it was costs no allocation; what is not placed again is dropped
    /// when the filling ends.
    class Refill {
    public:
        explicit Refill(OrderedMap& map) : map(map), next(map.entries.begin()) {}
        ~Refill() { DropTheRest(); }
        Refill(const Refill&) = delete;
        Refill& operator=(const Refill&) = delete;

        /// The value under the key: a new one, where the key has not been placed yet in this filling.
        V& Place(const K& key) {
            if (next != map.entries.end() && next->first == key) {
                V& value = (next++)->second;
                value = V();
                return value;
            }
            DropTheRest();
            return map[key];
        }

    private:
        void DropTheRest() {
            while (next != map.entries.end()) {
                map.index.erase(next->first);
                next = map.entries.erase(next);
            }
        }

        OrderedMap& map;
        typename std::list<value_type>::iterator next;
    };

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    template <class Range> void InsertAll(const Range& range) {
        for (const auto& [key, value] : range) (*this)[key] = value;
    }

    std::list<value_type> entries;
    std::unordered_map<K, typename std::list<value_type>::iterator> index;
};
