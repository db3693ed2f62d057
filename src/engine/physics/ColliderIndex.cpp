#include "engine/physics/ColliderIndex.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"

namespace {

const FrameStep overlapStep(FramePhase::Physics, [] { ColliderIndex::Get().ReportOverlaps(); });

void Tell(Ref<Collider> a, Ref<Collider> b, void (Component::*hook)(Ref<Collider>)) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)})
        if (own && other)
            for (const Ref<Component>& component : own->Self()->GetAll<Component>())
                Guard(component, [&, &other = other] { ((*component).*hook)(other); });
}

} // namespace

ColliderIndex& ColliderIndex::Get() {
    return RunValue<ColliderIndex>();
}

void ColliderIndex::Add(Collider& collider) {
    collider.slot = int(slots.size());
    slots.push_back({{}, 0, true, &collider});
    stale.emplace_back(&collider);
    if (collider.isTrigger) triggers.emplace(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    slots.back().collider->slot = collider.slot;
    slots[collider.slot] = slots.back();
    slots.pop_back();
    collider.slot = -1;
    triggers.erase(&collider);
}

void ColliderIndex::NoteMoved(Collider& collider) {
    if (!std::exchange(slots[collider.slot].isStale, true)) stale.emplace_back(&collider);
}

std::vector<Ref<Collider>> ColliderIndex::Near(Rect area, LayerMask layers) {
    for (const Ref<Collider>& collider : stale)
        if (collider && collider->slot >= 0)
            slots[collider->slot] = {collider->Bounds(), LayerMask(collider->Self()->GetLayer()).bits, false,
                                     collider.Get()};
    stale.clear();

    std::vector<Ref<Collider>> found;
    for (const Slot& slot : slots)
        if ((slot.layer & layers.bits) != 0 && slot.bounds.Overlaps(area)) found.emplace_back(slot.collider);
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) {
        return std::pair(collider->Self()->Position().z, collider.GetLife().Id());
    });
    return found;
}

void ColliderIndex::ReportOverlaps() {
    decltype(overlaps) now;
    for (const Ref<Collider>& trigger : triggers)
        for (const Ref<Collider>& other : Physics::Overlapping(trigger, LayerMask::All()))
            if (other->Self() != trigger->Self()) now.emplace(std::minmax(trigger, other));

    const auto before = std::exchange(overlaps, now);
    for (const auto& pair : before)
        if (!now.contains(pair)) Tell(pair.first, pair.second, &Component::OnOverlapEnded);
    for (const auto& pair : now)
        Tell(pair.first, pair.second, before.contains(pair) ? &Component::OnOverlapping : &Component::OnOverlapBegan);
}
