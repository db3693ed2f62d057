#include "engine/assets/Wiring.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/data/Yaml.h"

namespace {

constexpr std::string_view SetActive = "SetActive";

bool HasAction(const TypeInfo* type, std::string_view action) {
    return type->FindAction(action) != nullptr;
}

/// Those of `Class.Event`, or of just `Event`.
std::pair<Ref<Component>, const TypeInfo::Notice*> FindEvent(const Object& object, const Data& wire) {
    const auto names = Split(wire.Key(), '.');
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        const TypeInfo& type = component->GetType();
        const auto* event = type.FindEvent(names.back());
        if (event && (names.size() == 1 || Contains(type.Lineage(), names[0]))) return {component, event};
    }
    wire.Reject(fmt::format("{} has no event '{}'", object.Name(), wire.Key()));
}

} // namespace

ActionCall::ActionCall(const Data& text, Object& self) {
    const std::string whole = text.AsText();
    const size_t bracket = whole.find('(');
    const size_t dot = whole.substr(0, bracket).rfind('.');
    if (bracket != whole.npos) {
        if (!whole.ends_with(')')) text.Reject(fmt::format("'{}' lacks its closing bracket", whole));
        argument = Yaml::Parse(whole.substr(bracket + 1, whole.size() - bracket - 2), "argument");
        argument.SetOrigin(text.GetOrigin());
    }
    action = whole.substr(0, bracket).substr(dot + 1);

    std::string path = dot == whole.npos || dot == 0 ? "." : whole.substr(0, dot);
    if (path == "subject") aim = Aim::Subject;
    if (path.ends_with('*')) {
        aim = Aim::Children;
        path = path == "*" ? "." : path.substr(0, path.size() - 2);
    }
    if (aim != Aim::Subject) {
        Data name = path;
        name.SetOrigin(text.GetOrigin());
        ReadContext context;
        context.self = &self;
        Codec<Ref<Object>>::Read(target, name, context);
    }

    std::vector<const TypeInfo*> candidates;
    if (aim == Aim::Object)
        for (const Ref<Component>& component : target->GetAll<Component>()) candidates.push_back(&component->GetType());
    else
        candidates = TypeInfo::All();
    if (action != SetActive && std::ranges::none_of(candidates, [&](auto* type) { return HasAction(type, action); }))
        text.Reject(fmt::format("{} has no action '{}'", path, action));
}

void ActionCall::operator()(Ref<Component> subject) const {
    const auto call = [&](Ref<Object> object) {
        if (object && !object->Send(action, argument) && action == SetActive) object->SetActive(argument.AsBool());
    };
    if (aim == Aim::Subject && subject) call(subject->Self());
    if (aim == Aim::Object) call(target);
    if (aim == Aim::Children && target)
        for (const Ref<Object>& child : target->Children()) call(child);
}

void Wiring::Connect(Object& object) {
    if (!object.wiring) return;
    for (const Data& wire : *object.wiring) {
        const auto [source, event] = FindEvent(object, wire);
        for (const Data& text : wire.IsList() ? wire : Data::List({wire}))
            if (!text.IsNull()) event->subscribe(*source, {source, ActionCall(text, object)});
    }
}
