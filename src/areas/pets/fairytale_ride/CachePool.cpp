/*
 * Hands out objects put back earlier, and instantiates the template only when there are none.
 * Neither way switches objects on or off; that is left to the caller.
 */
#include "areas/pets/fairytale_ride/CachePool.h"

#include "engine/base/Random.h"

void CachePool::Describe(Type<CachePool>& type) {
    type.Base<Component>().Required("templateObject", &CachePool::templateObject);
}

void CachePool::PushPool(Ref<Object> obj) {
    obj->SetParent(Self(), Keep::World);
    obj->SetLocalPosition(Vec3(0));
    templatePoolList.push_back(obj);
}

Ref<Object> CachePool::PopPool() {
    if (!templatePoolList.empty()) {
        // Needs an upper end that is left out: three objects give 0 to 2.
        const int index = Random::Range(0, int(templatePoolList.size()));
        const Ref<Object> taken = templatePoolList[index];
        templatePoolList.erase(templatePoolList.begin() + index);
        return taken;
    }
    const Ref<Object> made = templateObject.Instantiate(Self());
    // Only new copies use up a number; reused ones keep their name.
    made->SetName(std::to_string(i++));
    return made;
}
