/*
 * Keeps the tree of objects: each object owns its children and components, and its pose and active
 * state depend on those above it. A scene's top object is the one without a parent; `parent &&
 * parent->parent` therefore asks for a parent other than the top, which paths and world matrices
 * leave out. Changes of pose go through MarkMoved, which marks the cached matrices below as stale
 * until UpdatePose rebuilds them. Changes of activity go through RefreshActive, which sets all
 * flags first and then has the World refresh the components concerned.
 */
#include "engine/objects/Object.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/base/Strings.h"
#include "engine/objects/Component.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/World.h"

namespace {

// An axis scaled to nothing has no inverse; zero keeps infinities out of the local position, which
// SetLocalPosition would refuse.
float DivideOrZero(float value, float divisor) {
    return std::abs(divisor) > 1e-12f ? value / divisor : 0;
}

/// A parent that mirrors an axis reverses its children's turns about the other two.
Quat Mirrored(Quat rotation, Vec3 scale) {
    // Under a scale of (-1, 1, 1) x is kept while y and z change sign. Where no axis is zero,
    // doing it twice gives the rotation back, which SetRotation relies on.
    const Vec3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

// Depth first, a child before what lies under it. The slash in front makes whole names match:
// "/Head/Eye" fits "Body/Head/Eye" but not "BigHead/Eye". The name is compared first, which spares
// building most paths.
Ref<Object> FindActive(const Object& under, std::string_view lastName, std::string_view path) {
    for (const Ref<Object>& child : under.Children()) {
        if (!child->IsActiveInScene()) continue;
        if (child->Name() == lastName && ("/" + child->Path()).ends_with(path)) return child;
        if (const auto found = FindActive(*child, lastName, path)) return found;
    }
    return {};
}

} // namespace

// Defined here, where Component is a complete type, as deleting the owned components needs.
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = (parent ? *parent : Scenes::Active()->Top()).NewChild(std::move(name));
    object.RefreshActive();
    return &object;
}

Ref<Object> Object::Find(std::string_view nameOrPath) {
    // With the slash added, a bare name and a path are searched alike: "Head/Eye" becomes
    // "/Head/Eye" with the last name "Eye", and "Eye" becomes "/Eye".
    const std::string path = "/" + std::string(nameOrPath);
    for (const Ref<Scene>& scene : Scenes::WithObjects())
        if (const auto found = FindActive(scene->Top(), path.substr(path.rfind('/') + 1), path)) return found;
    return {};
}

Ref<Object> Object::Clone(Ref<Object> newParent) const {
    return ObjectBuilder::Clone(*this, newParent);
}

void Object::Destroy() {
    // The flag lets an object be queued only once, however often this is called.
    if (!std::exchange(isDoomed, true)) World::Get().DestroyLater(this);
}

// An object below a doomed one counts as doomed too, though its own flag is off.
bool Object::IsDoomed() const {
    return isDoomed || (parent && parent->IsDoomed());
}

std::string Object::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

// If the pose was fresh, this object's components hear OnMoved twice, from MarkMoved and from the
// loop, so an override must bear being repeated.
void Object::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) == newLayer) return;
    // Its own components are told even where the pose was stale already.
    MarkMoved();
    for (const auto& component : components) component->OnMoved();
}

void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // All flags change before any hook runs, so that a hook sees the tree as it will be.
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    Refresh(affected);
}

void Object::Refresh(const std::vector<Ref<Component>>& affected) {
    // A hook run for an earlier component may destroy a later one, hence the test of each handle.
    for (const Ref<Component>& component : affected)
        if (component) World::Get().Refresh(*component);
}

// Stops where the flag stays as it was, since everything below depends on it and on flags that did
// not change. Turning a parent on thus skips a child that is itself switched off, with all that is
// under it. A parent's components are listed before its children's.
void Object::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInScene);
    if (std::exchange(activeInScene, active) == active) return;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->PropagateActive(affected);
}

const Object& Object::Top() const {
    return parent ? parent->Top() : *this;
}

// The scene is asked of the top alone, so a branch that changes scenes needs no update of its
// objects.
Ref<Scene> Object::GetScene() const {
    return Top().sceneOfTop;
}

void Object::KeepAcrossScenes() {
    // The whole branch goes, from its root down, not just this object.
    Root()->MoveToScene(Scenes::Kept());
}

void Object::MoveToScene(Ref<Scene> scene) {
    MoveUnder(scene->Top(), Keep::World);
}

// Hides the scene's top: an object directly under it reports no parent.
Ref<Object> Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

Ref<Object> Object::Root() {
    return Parent() ? parent->Root() : this;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    // Without a new parent the object becomes a root of the scene it is in, which need not be the
    // active one.
    MoveUnder(newParent ? *newParent : GetScene()->Top(), keep);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
    if (parent == &newParent) return;
    // Checked before anything changes. IsInside counts the object itself, so this also refuses an
    // object as its own parent.
    if (newParent.IsInside(this)) Fail("{} cannot be put inside itself", Path());

    // Read while the old parents are still above, since all three depend on them.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        Vec3 fitted = localScale;
        // At a local scale of 1, WorldScale gives what the new parents contribute: a world scale
        // of 6 under an inherited 2 needs a local 3. An axis that the parents flatten, or whose
        // world scale was 0, keeps its former local scale. The rotation must be set by now,
        // because under uneven parents WorldScale depends on it.
        SetLocalScale(1);
        const Vec3 inherited = WorldScale();
        for (int axis = 0; axis < 3; ++axis)
            if (std::abs(inherited[axis]) > 1e-6f && scale[axis] != 0) fitted[axis] = scale[axis] / inherited[axis];
        SetLocalScale(fitted);
    }
    // Last, so that hooks woken by the move find the object in its final pose.
    RefreshActive();
}

// Needs a parent, and passes ownership to the caller: letting the result go destroys the object.
// Until the caller sets `parent` again, the object is outside any scene.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

bool Object::IsInside(Ref<Object> ancestor) const {
    return this == ancestor.Get() || (parent && parent->IsInside(ancestor));
}

// Runs no hooks and leaves the active flag alone; Create follows it with RefreshActive.
Object& Object::NewChild(std::string childName) {
    Object& child = *children.emplace_back(new Object);
    child.name = std::move(childName);
    child.parent = this;
    return child;
}

// A list of its own, so a loop over it is not upset when children come or go.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.emplace_back(child.get());
    return refs;
}

// Each step takes the first child of that name and never goes back: of two children called "Head",
// only the first is searched for "Head/Eye". Inactive children are found as well.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return {};
}

int Object::SiblingIndex() const {
    // From both ends at once: the objects that come and go are at the back, and a pool hands out its oldest first.
    const auto& siblings = parent->children;
    // Five siblings are tried in the order 4, 0, 3, 1, 2. There is no other way out of the loop,
    // so the object must be among its parent's children.
    for (int back = int(siblings.size()) - 1, front = 0;; --back, ++front) {
        if (siblings[back].get() == this) return back;
        if (siblings[front].get() == this) return front;
    }
}

void Object::SetSiblingIndex(int index) {
    // Detach clears `parent`, so it is remembered here.
    Object* const holder = parent;
    std::unique_ptr<Object> self = Detach();
    // The index counts without this object: of four siblings three are left, and an index of 9
    // becomes 3, the end.
    holder->children.insert(holder->children.begin() + Clamp(index, 0, holder->ChildCount()), std::move(self));
    parent = holder;
}

// Gives the component its object and type, which its constructor did not have, but runs no hooks;
// Attach adds the World's refresh.
Component& Object::AttachQuietly(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->object = this;
    component->typeInfo = &type;
    return *components.emplace_back(std::move(component));
}

void Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    World::Get().Refresh(AttachQuietly(std::move(component), type));
}

Ref<Component> Object::Add(const TypeInfo& type) {
    auto* const component = static_cast<Component*>(type.Create(TypeOf<Component>()));
    Attach(std::unique_ptr<Component>(component), type);
    return component;
}

bool Object::Send(std::string_view action, const Data& argument) {
    bool wasTaken = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        const auto* found = component->GetType().FindAction(action);
        if (!found) continue;
        // Set before the call, so the result says that a component knows the action, not that it
        // succeeded. Every component that knows it is called.
        wasTaken = true;
        ReadContext context;
        context.isStrict = true;
        context.self = this;
        Guard(component, [&] { found->call(*component, argument, context); });
    }
    return wasTaken;
}

// `cast` gives null for a component of another type; the first match in the order of attachment
// wins.
void* Object::SearchSelf(Caster cast) const {
    for (const auto& component : components)
        if (void* found = cast(component.get())) return found;
    return nullptr;
}

void* Object::SearchUp(Caster cast) const {
    void* found = SearchSelf(cast);
    return found || !parent ? found : parent->SearchUp(cast);
}

// Depth 0 looks at this object alone and 1 adds its children; a start of -1 counts away from zero
// and so covers the whole branch. Even with `firstOnly` an object adds all its own matches, so
// more than one can come back. Only the children's active flags are tested, not that of the object
// where the search starts.
void Object::SearchDown(Caster cast, Inactive inactive, int depth, bool firstOnly, std::vector<void*>& found) const {
    for (const auto& component : components)
        if (void* part = cast(component.get())) found.push_back(part);
    if (depth == 0) return;
    for (const auto& child : children) {
        if (firstOnly && !found.empty()) return;
        if (child->activeSelf || inactive == Inactive::Include)
            child->SearchDown(cast, inactive, depth - 1, firstOnly, found);
    }
}

std::vector<void*> Object::SearchDown(Caster cast, Inactive inactive, int depth, bool firstOnly) const {
    std::vector<void*> found;
    SearchDown(cast, inactive, depth, firstOnly, found);
    return found;
}

std::vector<void*> Object::SearchScenes(Caster cast, Inactive inactive, bool firstOnly) {
    std::vector<void*> found;
    for (const Ref<Scene>& scene : Scenes::WithObjects()) scene->Top().SearchDown(cast, inactive, -1, firstOnly, found);
    return found;
}

// The early return rests on UpdatePose asking the parent for its WorldMatrix before it clears its
// own flag.
void Object::MarkMoved() {
    // Whatever lies under a stale object is stale already.
    if (std::exchange(isPoseStale, true)) return;
    for (const auto& component : components) component->OnMoved();
    for (const auto& child : children) child->MarkMoved();
}

Mat4 Object::LocalMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the turn means that a point is scaled first, then turned, and moved
    // last.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    return local;
}

void Object::UpdatePose() const {
    worldMatrix = parent && parent->parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    isPoseStale = false;
}

void Object::SetLocalPosition(Vec3 position) {
    // One sum tests all three: an infinity or NaN in any of them survives the addition, and
    // opposite infinities give NaN.
    if (!std::isfinite(position.x + position.y + position.z)) Fail("{} was given no real position", Path());
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    const float length = glm::length(rotation);
    // Written as a negation to catch NaN too. Unlike a bad position, a bad rotation becomes no
    // turn instead of a failure.
    if (!(length > 0) || !std::isfinite(length))
        rotation = Quat(1, 0, 0, 0);
    else if (std::abs(length - 1) > 1e-6f)
        rotation /= length;
    if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (!std::isfinite(scale.x + scale.y + scale.z)) Fail("{} was given no real scale", Path());
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent->WorldToLocal(position));
}

// Built from the local rotations, because a matrix with uneven scales is sheared and holds no
// clean turn. Each parent first mirrors what is below it, then turns it.
Quat Object::Rotation() const {
    Quat rotation = localRotation;
    for (const Object* above = parent; above && above->parent; above = above->parent)
        rotation = above->localRotation * Mirrored(rotation, above->localScale);
    return rotation;
}

// Undoes Rotation from the outermost parent inwards: at each level first the parent's turn, then
// its mirroring. The conjugate is the inverse only because SetLocalRotation keeps rotations at
// unit length.
void Object::SetRotation(Quat rotation) {
    const auto toLocal = [](const auto& self, const Object* above, Quat world) -> Quat {
        if (!above->parent) return world;
        return Mirrored(glm::conjugate(above->localRotation) * self(self, above->parent, world), above->localScale);
    };
    SetLocalRotation(toLocal(toLocal, parent, rotation));
}

Vec3 Object::WorldScale() const {
    Vec3 product = localScale;
    bool isEven = true;
    for (const Object* above = parent; above; above = above->parent) {
        product *= above->localScale;
        // Only x and y of the parents are compared, by size and not by sign; a differing z still
        // counts as even.
        isEven = isEven && std::abs(above->localScale.x) == std::abs(above->localScale.y);
    }
    // The product is exact, where the matrix would let scales drift with every change of parent.
    if (isEven) return product;
    // Taking the world rotation out of the matrix leaves the stretch along the object's own axes
    // on the diagonal; the shear beside it is ignored.
    const glm::mat3 stretch = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(WorldMatrix());
    return {stretch[0][0], stretch[1][1], stretch[2][2]};
}

// Undoes LocalMatrix level by level from the top: the move, the turn, then the scale. For a root
// at (10, 0, 0) with scale 2 and no turn, the world point (14, 0, 0) becomes (4, 0, 0) and then
// (2, 0, 0).
Vec3 Object::WorldToLocal(Vec3 point) const {
    if (!parent) return point;
    const Vec3 turned = glm::conjugate(localRotation) * (parent->WorldToLocal(point) - localPosition);
    return {DivideOrZero(turned.x, localScale.x), DivideOrZero(turned.y, localScale.y),
            DivideOrZero(turned.z, localScale.z)};
}
