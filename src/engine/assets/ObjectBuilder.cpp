/*
 * Lays out trees of objects under the top of the backstage scene and moves finished roots into
 * place. Build goes over the tree in passes: create all objects and blank components, read fields,
 * measure pictures, run OnLoaded, check, then connect wiring. Each pass may rely on the one before
 * it being done for the whole tree. Clone replaces the first two passes with a copy and a
 * remapping of references. What Build returns is still backstage until Enter hands it to a parent.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/assets/Wiring.h"
#include "engine/base/Strings.h"
#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"
#include "engine/objects/Scenes.h"

namespace {

// A view of the name held by the blueprint in hand, not a copy. Build sets it and puts the former
// value back on success and on failure.
std::string_view templateBeingBuilt;

// The `value` passed in is the default: it comes back untouched when the blueprint has no such
// key.
template <class T> T OwnValue(const Blueprint& blueprint, std::string_view key, T value) {
    ReadContext context;
    context.isStrict = true;
    if (const Data& data = blueprint.own[key]; !data.IsNull()) Codec<T>::Read(value, data, context);
    return value;
}

// An explicit `name` wins; otherwise "Park/Kite" gives "Kite". Without a slash, rfind yields npos,
// which wraps to 0 when 1 is added, so the whole name is used.
std::string NameOf(const Blueprint& blueprint) {
    return blueprint.own["name"].TextOr(std::string_view(blueprint.name).substr(blueprint.name.rfind('/') + 1));
}

std::unique_ptr<Component> NewComponent(const TypeInfo& type) {
    return std::unique_ptr<Component>(static_cast<Component*>(type.Create(TypeOf<Component>())));
}

} // namespace

// Under a root named House, "House/Panel/Title" loses its first name, as no child is called House,
// and then goes down two levels. A path that starts with a child's name is kept whole, which suits
// the objects that BuildScene moves out beside the root. An empty path gives the root.
const Blueprint* ObjectBuilder::NodeAt(const Blueprint& root, std::vector<std::string> path) {
    const auto childNamed = [](const Blueprint& parent, const std::string& name) {
        // Among siblings of the same name the first one wins.
        const auto found =
            std::ranges::find_if(parent.children, [&](const Blueprint& child) { return NameOf(child) == name; });
        return found == parent.children.end() ? nullptr : &*found;
    };
    // The path may begin with the root's own name.
    if (!path.empty() && !childNamed(root, path.front())) path.erase(path.begin());
    const Blueprint* node = &root;
    for (const std::string& name : path) {
        node = childNamed(*node, name);
        if (!node) return nullptr;
    }
    return node;
}

std::string ObjectBuilder::WhereInScene(const Object& object) {
    const Ref<Scene> scene = Scenes::Active();
    const auto blueprint = scene ? TemplateLibrary::FindScene(scene->Name()) : nullptr;
    if (!blueprint) return {};
    // The match is by the object's present names and place, so one renamed or moved since it was
    // built may lead to no node.
    const Blueprint* node = NodeAt(*blueprint, Split(object.Path(), '/'));
    if (!node || !node->origin.file) return {};
    return fmt::format("{}:{}", *node->origin.file, node->origin.line);
}

std::string_view ObjectBuilder::TemplateName() {
    return templateBeingBuilt;
}

// Goes depth first and notes each node with its object in `made`. It reads no component fields,
// because a field may name an object that is laid later. Components are attached in the order of
// the parts, so index i means the same in both lists.
void ObjectBuilder::Lay(const Blueprint& blueprint, Object& object, Made& made) {
    made.emplace_back(&blueprint, &object);
    if (blueprint.own.Size() > 0) {
        const Data& rotate = blueprint.own["rotate"];
        object.SetLocalPosition(OwnValue(blueprint, "at", Vec3(0)));
        // A single number turns about z: `rotate: 90` becomes (0, 0, 90).
        object.SetLocalEuler(rotate.IsNumber() ? Vec3(0, 0, rotate.AsFloat()) : OwnValue(blueprint, "rotate", Vec3(0)));
        object.SetLocalScale(OwnValue(blueprint, "scale", Vec3(1)));
        // Turned over about x, it would hang upside down beneath where it stands.
        if (object.LocalScale().y < 0)
            blueprint.own["scale"].Report(fmt::format("a negative scale on y turns {} upside down; mirror it with "
                                                      "`scale: [-1, 1]`, or turn it with `rotate`",
                                                      NameOf(blueprint)));
        object.activeSelf = OwnValue(blueprint, "active", true);
        object.layer = OwnValue(blueprint, "layer", Layer::Default);
    }
    // The object holds its own copy of the data, which Copy then shares between clones instead of
    // copying again.
    if (blueprint.wiring.Size() > 0) object.wiring = std::make_shared<Data>(blueprint.wiring);
    for (const Blueprint::Part& part : blueprint.parts) {
        if (!part.type->CanCreate()) part.fields.Reject(fmt::format("a {} cannot be made", part.type->Name()));
        object.AttachQuietly(NewComponent(*part.type), *part.type);
    }
    for (const Blueprint& child : blueprint.children) Lay(child, object.NewChild(NameOf(child)), made);
}

// Children come first, so a component's OnLoaded finds everything below it loaded. Each count is
// taken before its loop, so what a hook adds to the list being walked is not announced here.
void ObjectBuilder::AnnounceLoaded(Object& object) {
    // By index: a hook may add to either list.
    for (size_t i = 0, count = object.children.size(); i < count; ++i) AnnounceLoaded(*object.children.at(i));
    for (size_t i = 0, count = object.components.size(); i < count; ++i) {
        try {
            object.components[i]->OnLoaded();
        } catch (const std::exception& failure) {
            Fail("{}: {}", object.components[i]->Whereabouts(), failure.what());
        }
    }
}

Ref<Object> ObjectBuilder::Build(const Blueprint& blueprint) {
    Object& root = Scenes::Backstage()->Top().NewChild(NameOf(blueprint));
    // A hook may build another template while this one is under way, so the outer name is kept to
    // be restored.
    const std::string_view outerTemplate = std::exchange(templateBeingBuilt, blueprint.name);
    try {
        Made made;
        Lay(blueprint, root, made);
        ReadContext context;
        context.isStrict = true;
        // Every object exists by now, so a path in any field can reach any other node. Paths are
        // seen from the object that holds the component, hence the change of `self`.
        for (const auto& [node, object] : made) {
            context.self = object;
            for (size_t i = 0; i < node->parts.size(); ++i)
                node->parts[i].type->Read(dynamic_cast<void*>(object->components[i].get()), node->parts[i].fields,
                                          context);
        }
        // Collected from the whole tree and measured in one call, ahead of the OnLoaded hooks.
        std::vector<Picture> pictures;
        for (const auto& [node, object] : made)
            for (const auto& component : object->components) component->AddPicturesToMeasure(pictures);
        Picture::MeasureAll(pictures);
        AnnounceLoaded(root);
        // Counts the parts, not the components: a hook may have added components, and those have
        // no fields in the data.
        for (const auto& [node, object] : made)
            for (size_t i = 0; i < node->parts.size(); ++i) object->components[i]->CheckLoaded(node->parts[i].fields);
        for (const auto& [node, object] : made) Wiring::Connect(*object);
    } catch (const std::exception& failure) {
        templateBeingBuilt = outerTemplate;
        // Detach hands over ownership, as Enter uses it; dropping the result here gives up the
        // half-built tree.
        root.Detach();
        Fail("{} (in {})", failure.what(), blueprint.name);
    }
    templateBeingBuilt = outerTemplate;
    return &root;
}

std::vector<Ref<Object>> ObjectBuilder::BuildScene(const Blueprint& blueprint) {
    std::vector<Ref<Object>> roots{Build(blueprint)};
    // Child i of the object matches child i of the blueprint only while none has left. So the
    // roots are all gathered first and moved afterwards: if the second of three children left at
    // once, the third would slide to its index.
    for (int i = 0; i < int(blueprint.children.size()); ++i)
        if (blueprint.children[i].isBeside) roots.push_back(roots[0]->Child(i));
    for (const Ref<Object>& root : roots) root->SetParent({}, Keep::Local);
    return roots;
}

void ObjectBuilder::Enter(const std::vector<Ref<Object>>& roots, Object& parent) {
    // All arrive before any hook runs, so that a hook finds the others.
    std::vector<Ref<Component>> arrived;
    for (const Ref<Object>& root : roots) {
        parent.children.push_back(root->Detach());
        root->parent = &parent;
        root->MarkMoved();
        root->PropagateActive(arrived);
    }
    // Runs once for all roots, with the components that PropagateActive gathered from each of
    // them.
    Object::Refresh(arrived);
}

Object& ObjectBuilder::Copy(const Object& original, Object& parent, CloneMap& clones) {
    Object& copy = parent.NewChild(original.name);
    // Originals are mapped to their twins, objects here and components below, so that Clone can
    // redirect references.
    clones[&original] = &copy;
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    copy.activeSelf = original.activeSelf;
    copy.layer = original.layer;
    copy.wiring = original.wiring;
    for (const auto& component : original.components) {
        const TypeInfo& type = component->GetType();
        Component& twin = copy.AttachQuietly(NewComponent(type), type);
        // Copied references may still point into the original tree until Clone calls Remap.
        type.CopyFields(dynamic_cast<void*>(&twin), dynamic_cast<const void*>(component.get()));
        clones[component.get()] = &twin;
    }
    for (const auto& child : original.children) Copy(*child, copy, clones);
    return copy;
}

Ref<Object> ObjectBuilder::Clone(const Object& original, Ref<Object> parent) {
    CloneMap clones;
    Object& root = Copy(original, Scenes::Backstage()->Top(), clones);
    // Waits until the whole tree is copied, since a field may refer to an object whose twin is
    // made later.
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include))
        component->GetType().Remap(dynamic_cast<void*>(component.Get()), clones);
    // With no parent given, the clone goes to the top of the scene, so it takes the original's
    // world position and rotation. With a parent, the copied local values stand.
    if (!parent) {
        root.SetPosition(original.Position());
        root.SetRotation(original.Rotation());
    }
    AnnounceLoaded(root);

    // Wired where it will live, since wiring may name things outside it, but before it is created.
    root.activeSelf = false;
    Enter({&root}, parent ? *parent : Scenes::Active()->Top());
    const auto connect = [](const auto& self, Object& object) -> void {
        Guard(&object, [&] { Wiring::Connect(object); });
        for (const auto& child : object.children) self(self, *child);
    };
    connect(connect, root);
    // Gives the clone the original's own active state, now that its wiring is connected.
    root.SetActive(original.activeSelf);
    return &root;
}
