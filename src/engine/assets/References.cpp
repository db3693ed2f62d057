// How the paths of the data format find their objects.
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/objects/Component.h"

namespace {

/// Breadth first, leaving out the branch that was searched already.
template <class Test> Ref<Object> NearestBelow(const Object& top, const Object* searched, const Test& fits) {
    // The search starts with the children, so `top` itself is never a result.
    std::vector<Ref<Object>> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (fits(*queue[i])) return queue[i];
        // The searched object is still tested itself; only what lies below it is skipped.
        if (queue[i].Get() == searched) continue;
        for (int child = 0; child < queue[i]->ChildCount(); ++child) queue.push_back(queue[i]->Child(child));
    }
    return {};
}

// Widens the search one ancestor at a time: first below `self`, then below its parent, and so on
// up, so a close match beats a distant one.
Ref<Object> Nearest(Object& self, const std::string& name) {
    const auto isNamed = [&](const Object& object) { return object.Name() == name; };
    const Object* searched = nullptr;
    for (Ref<Object> scope = &self; scope; scope = scope->Parent()) {
        if (const auto found = NearestBelow(*scope, searched, isNamed)) return found;
        searched = scope.Get();
    }
    // The root lies below no scope, so it is tried last.
    return isNamed(*self.Root()) ? self.Root() : nullptr;
}

// With a class name only components count, and a base class in the lineage is enough. Without one
// the object itself is tried before its components.
Tracked* Fitting(Object& object, ReadContext::Test fits, const std::string& className = {}) {
    if (className.empty() && fits(object)) return &object;
    for (const Ref<Component>& component : object.GetAll<Component>())
        if (fits(*component) && (className.empty() || Contains(component->GetType().Lineage(), className)))
            return component.Get();
    return nullptr;
}

} // namespace

// In "Panel/Title:Label" the names before the colon lead to the object and the class after it
// picks the component. A null path gives null; any other path that leads nowhere is rejected.
Tracked* ReadContext::Resolve(const Data& path, Test fits, const std::type_info& wanted) const {
    if (path.IsNull()) return nullptr;
    if (!self) path.Reject("no object can be named here");
    const auto sides = Split(path.AsText(), ':');

    Ref<Object> object = self;
    bool isFirst = true;
    for (const std::string& name : Split(sides[0], '/')) {
        if (name == "..")
            object = object->Parent();
        else if (name != "." && !name.empty())
            object = isFirst ? Nearest(*self, name) : object->FindChild(name);
        if (!object) path.Reject(fmt::format("there is no object '{}'", sides[0]));
        isFirst = false;
    }

    Tracked* found = Fitting(*object, fits, sides.size() > 1 ? sides[1] : "");
    if (!found) path.Reject(fmt::format("'{}' has no {}", path.AsText(), ClassName(wanted)));
    return found;
}

Tracked* ReadContext::Derive(std::string_view fieldName, Test fits) const {
    if (!self) return nullptr;
    // A field `title` matches an object "Title", but only if that has something that fits;
    // otherwise `self` is tried.
    const auto named = NearestBelow(*self, nullptr, [&](Object& object) {
        return EqualsIgnoringCase(object.Name(), fieldName) && Fitting(object, fits);
    });
    return Fitting(named ? *named : *self, fits);
}
