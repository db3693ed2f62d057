#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/objects/Object.h"

/// Makes trees of objects backstage, where no creation hook runs, and then brings them in whole.
class ObjectBuilder {
public:
    /// Throws, leaving nothing behind, when the data is at fault.
    static Ref<Object> Build(const Blueprint& blueprint);
    /// The root and those beside it.
    static std::vector<Ref<Object>> BuildScene(const Blueprint& blueprint);
    static void Enter(const std::vector<Ref<Object>>& roots, Object& parent);
    static Ref<Object> Clone(const Object& original, Ref<Object> parent);

    /// The name of the template that is being built, such as "House1/TeaPot", for OnLoaded; else empty.
    static std::string_view TemplateName();
    /// "file:line" of the node of the active scene's data that made the object, for a report; empty when no node of
    /// the scene did.
    static std::string WhereInScene(const Object& object);
    /// The node under `root` that the path of names leads to, such as "Panel/Title"; null when none does.
    static const Blueprint* NodeAt(const Blueprint& root, std::vector<std::string> path);

private:
    using Made = std::vector<std::pair<const Blueprint*, Object*>>;

    static void Lay(const Blueprint& blueprint, Object& object, Made& made);
    static Object& Copy(const Object& original, Object& parent, CloneMap& clones);
    static void AnnounceLoaded(Object& object);
};
