#pragma once

#include "engine/assets/Template.h"
#include "engine/objects/Component.h"

/// A small pool of copies of one template, kept under this object.
class CachePool : public Component {
public:
    static void Describe(Type<CachePool>& type);

    void PushPool(Ref<Object> obj);
    /// One of those put back, at random, or a new copy named after its number.
    Ref<Object> PopPool();
    template <class T> Ref<T> PopPool() { return PopPool()->Get<T>(); }

    int Count() const { return int(templatePoolList.size()); }

private:
    Template templateObject;
    std::vector<Ref<Object>> templatePoolList;
    int i = 0;
};
