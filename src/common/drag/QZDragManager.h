#pragma once

#include "engine/Prelude.h"

class QZDrag;

/// Steps the few drags that hold fingers, so that the many idle ones cost nothing.
class QZDragManager : public Component {
public:
    static void Describe(Type<QZDragManager>& type);
    static Ref<QZDragManager> Instance() { return KeptSingleton<QZDragManager>(); }

    void RegisterQZUpdate(Ref<QZDrag> drag) { AddUnique(listQZUpdate, drag); }
    void UnRegisterQZUpdate(Ref<QZDrag> drag) { RemoveFirst(listQZUpdate, drag); }
    void RegisterQZFixedUpdate(Ref<QZDrag> drag) { AddUnique(listQZFixedUpdate, drag); }
    void UnRegisterQZFixedUpdate(Ref<QZDrag> drag) { RemoveFirst(listQZFixedUpdate, drag); }

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    std::vector<Ref<QZDrag>> listQZUpdate;
    std::vector<Ref<QZDrag>> listQZFixedUpdate;
};
