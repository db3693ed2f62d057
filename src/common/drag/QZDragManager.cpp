#include "common/drag/QZDragManager.h"

#include "common/drag/QZDrag.h"

namespace {

/// The list may change under the walk: a drag's handlers can start and stop others.
void Walk(std::vector<Ref<QZDrag>>& drags, void (QZDrag::*step)()) {
    std::erase(drags, nullptr);
    for (size_t i = 0; i < drags.size(); ++i) {
        const Ref<QZDrag> drag = drags[i];
        if (drag->IsActiveAndEnabled()) Guard(drag, [&] { (*drag.*step)(); });
    }
}

} // namespace

void QZDragManager::Describe(Type<QZDragManager>& type) {
    type.Base<Component>();
}

void QZDragManager::OnFrame() {
    Walk(listQZUpdate, &QZDrag::QZUpdate);
}

void QZDragManager::OnPhysicsStep() {
    Walk(listQZFixedUpdate, &QZDrag::QZFixedUpdate);
}
