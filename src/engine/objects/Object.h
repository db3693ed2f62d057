#pragma once

#include "engine/base/Math.h"
#include "engine/data/Data.h"
#include "engine/objects/Layer.h"

#include <memory>

class Component;
class Scene;
class TypeInfo;

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };

/// A named node of a scene, with a pose, ordered children and components.
class Object : public Tracked {
public:
    /// At the parent's origin; without a parent, in the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// The first active object of that name, or whose path ends so.
    static Ref<Object> Find(std::string_view nameOrPath);
    template <class T> static Ref<T> FindFirst(Inactive inactive = Inactive::Skip);
    template <class T> static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip);

    ~Object() override;

    /// A copy of this tree with its described fields and its wiring, references inside it pointing at the copies.
    /// It keeps its local pose under a parent, and its world pose without one.
    Ref<Object> Clone(Ref<Object> parent = {}) const;
    /// Destroys the tree at the end of the frame.
    void Destroy();
    /// True from the Destroy of this or an ancestor on.
    bool IsDoomed() const;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    Ref<Scene> GetScene() const;
    /// Moves the tree that this is in out of its scene, so that it outlives scene loads. What is parented
    /// to such an object is kept too.
    void KeepAcrossScenes();
    /// Makes this a root of `scene`.
    void MoveToScene(Ref<Scene> scene);

    /// Empty for a root.
    Ref<Object> Parent() const;
    Ref<Object> Root();
    /// With no parent, this becomes a root of the scene that it is in.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsInside(Ref<Object> ancestor) const;
    int ChildCount() const { return int(children.size()); }
    Ref<Object> Child(int index) const { return children.at(index).get(); }
    /// A copy, which stays whole while the tree changes.
    std::vector<Ref<Object>> Children() const;
    /// By a path of names such as "Head/Hat"; inactive ones too.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Adds a component; on an active object its creation hook runs before this returns.
    template <class T> Ref<T> Add();
    Ref<Component> Add(const TypeInfo& type);
    /// `T` is a component class, a base of one or an interface.
    template <class T> Ref<T> Get() const;
    template <class T> Ref<T> GetOrAdd();
    template <class T> std::vector<Ref<T>> GetAll() const;
    /// Depth first, starting with this object.
    template <class T> Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T> std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    /// Upwards, starting with this object.
    template <class T> Ref<T> GetInParents() const;
    /// Calls the action of that name on each component that has it; false when none has.
    bool Send(std::string_view action, const Data& argument = {});

    // A Vec2 leaves z as it is. Angles are degrees, read back in [0, 360).
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition.z)); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Exact unless a parent with an uneven scale skews this.
    Vec3 WorldScale() const;
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const {
        if (isPoseStale) UpdatePose();
        return worldMatrix;
    }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec2 LocalToWorld(Vec2 point) const { return LocalToWorld(Vec3(point, 0)); }
    /// Along an axis whose scale is zero the answer is 0.
    Vec3 WorldToLocal(Vec3 point) const;
    Vec2 WorldToLocal(Vec2 point) const { return WorldToLocal(Vec3(point, Position().z)); }

private:
    friend class Scene;
    friend class World;
    friend class ObjectBuilder;
    friend class ReadContext;
    friend class Wiring;

    /// Gives the part of a component that is a certain type, or null.
    using Caster = void* (*)(Component*);
    template <class T> static void* CastTo(Component* component) { return dynamic_cast<T*>(component); }
    template <class T> static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found);
    static std::vector<void*> SearchScenes(Caster cast, Inactive inactive, bool firstOnly);
    void* SearchSelf(Caster cast) const;
    void* SearchUp(Caster cast) const;
    void SearchDown(Caster cast, Inactive inactive, int depth, bool firstOnly, std::vector<void*>& found) const;
    std::vector<void*> SearchDown(Caster cast, Inactive inactive, int depth, bool firstOnly) const;

    Object() = default;
    /// A child that is not active in the scene until the next RefreshActive.
    Object& NewChild(std::string childName);
    Component& AttachQuietly(std::unique_ptr<Component> component, const TypeInfo& type);
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& newParent, Keep keep);
    const Object& Top() const;
    void RefreshActive();
    static void Refresh(const std::vector<Ref<Component>>& affected);
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void UpdatePose() const;

    std::string name;
    /// Roots hang under a hidden object of their scene, which alone has no parent.
    Object* parent = nullptr;
    Scene* sceneOfTop = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Data> wiring;
    Layer layer = Layer::Default;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isDoomed = false;
    mutable bool isPoseStale = true;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
};

template <class T> std::vector<Ref<T>> Object::AsRefs(const std::vector<void*>& found) {
    std::vector<Ref<T>> refs(found.size());
    for (size_t i = 0; i < found.size(); ++i) refs[i] = static_cast<T*>(found[i]);
    return refs;
}

template <class T> Ref<T> Object::FindFirst(Inactive inactive) {
    const auto found = SearchScenes(&CastTo<T>, inactive, true);
    return found.empty() ? nullptr : static_cast<T*>(found[0]);
}

template <class T> std::vector<Ref<T>> Object::FindAll(Inactive inactive) {
    return AsRefs<T>(SearchScenes(&CastTo<T>, inactive, false));
}

template <class T> Ref<T> Object::Get() const {
    return static_cast<T*>(SearchSelf(&CastTo<T>));
}

template <class T> Ref<T> Object::GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
}

template <class T> std::vector<Ref<T>> Object::GetAll() const {
    return AsRefs<T>(SearchDown(&CastTo<T>, Inactive::Include, 0, false));
}

template <class T> Ref<T> Object::GetInChildren(Inactive inactive) const {
    const auto found = SearchDown(&CastTo<T>, inactive, -1, true);
    return found.empty() ? nullptr : static_cast<T*>(found[0]);
}

template <class T> std::vector<Ref<T>> Object::GetAllInChildren(Inactive inactive) const {
    return AsRefs<T>(SearchDown(&CastTo<T>, inactive, -1, false));
}

template <class T> Ref<T> Object::GetInParents() const {
    return static_cast<T*>(SearchUp(&CastTo<T>));
}
