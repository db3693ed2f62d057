/*
 * Connects the events of components to actions that are written as text in the data. Connect finds
 * the source of each event and subscribes an ActionCall, which parses its text and looks up its
 * target when it is made and sends the action when the event fires. Names and arguments are tried
 * during construction, so a mistake shows when the object is wired. ArgumentCheck adds further
 * tests for single actions to a list that those trials consult.
 */
#include "engine/assets/Wiring.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/data/Yaml.h"

namespace {

// Objects take this action themselves, so it needs no component that offers it.
constexpr std::string_view SetActive = "SetActive";

bool HasAction(const TypeInfo* type, std::string_view action) {
    return type->FindAction(action) != nullptr;
}

std::vector<ArgumentCheck>& ArgumentChecks() {
    // Made on first use, so that a check defined as a global can register in whatever order
    // globals are initialised.
    static std::vector<ArgumentCheck> checks;
    return checks;
}

/// Stands in for the target when an argument is tried: an action reads its argument, then finds that this is not the
/// class that it belongs to, and stops there.
class StandIn : public Component {};

/// The problem with the argument of `type`'s action, or empty when the argument reads as that action takes it. Paths
/// in it are seen from `from`; an argument check runs when the target is known.
std::string TryArgument(const TypeInfo& type, const TypeInfo::Action& action, const Data& argument, Object& from,
                        Object* target) {
    ReadContext context;
    context.isStrict = true;
    context.self = &from;
    StandIn standIn;
    try {
        action.call(standIn, argument, context);
    } catch (const std::bad_cast&) {
        // Read, and not called.
    } catch (const std::exception& failure) {
        return failure.what();
    }
    for (const ArgumentCheck& check : ArgumentChecks())
        if (target && type.IsA(*check.type) && check.action == action.name)
            for (const Ref<Component>& component : target->GetAll<Component>())
                if (&component->GetType() == &type) try {
                        check.check(*component, argument);
                    } catch (const std::exception& failure) {
                        const Origin origin = argument.GetOrigin();
                        return origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, failure.what())
                                           : failure.what();
                    }
    return {};
}

/// Those of `Class.Event`, or of just `Event`.
std::pair<Ref<Component>, const TypeInfo::Notice*> FindEvent(const Object& object, const Data& wire) {
    // "Button.Clicked" needs a component with Button in its lineage, while "Clicked" takes the
    // first component that has the event.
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
    // Takes the last dot before the bracket. "Panel/Door.Open(0.5)" gives the path "Panel/Door",
    // the action "Open" and the argument 0.5, whose own dot is not considered.
    const size_t dot = whole.substr(0, bracket).rfind('.');
    if (bracket != whole.npos) {
        if (!whole.ends_with(')')) text.Reject(fmt::format("'{}' lacks its closing bracket", whole));
        argument = Yaml::Parse(whole.substr(bracket + 1, whole.size() - bracket - 2), "argument");
        // The argument was parsed from a bare string, so it is given the place of the wire for
        // reports.
        argument.SetOrigin(text.GetOrigin());
    }
    action = whole.substr(0, bracket).substr(dot + 1);

    // Without a path the action goes to the object that holds the wiring.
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

    // Only a fixed object has components that can be looked at now. The subject and the children
    // are settled when the event fires, so any known type may be the one to take the action.
    std::vector<const TypeInfo*> candidates;
    if (aim == Aim::Object)
        for (const Ref<Component>& component : target->GetAll<Component>()) candidates.push_back(&component->GetType());
    else
        candidates = TypeInfo::All();
    if (action != SetActive && std::ranges::none_of(candidates, [&](auto* type) { return HasAction(type, action); }))
        text.Reject(fmt::format("{} has no action '{}'", path, action));

    // Each component of the target that has the action is called; of any other aim, one at least must take it.
    if (argument.IsNull() || action == SetActive) return;
    std::string problem;
    bool isTaken = false;
    for (const TypeInfo* type : candidates) {
        const TypeInfo::Action* found = type->FindAction(action);
        if (!found) continue;
        // Paths in the argument are seen from the target when it is known, else from the object
        // that holds the wiring.
        const std::string trouble = aim == Aim::Object ? TryArgument(*type, *found, argument, *target, target.Get())
                                                       : TryArgument(*type, *found, argument, self, nullptr);
        if (trouble.empty()) isTaken = true;
        // Keeps the first trouble found, which is the one reported.
        if (problem.empty()) problem = trouble;
        if (aim == Aim::Object && !trouble.empty()) break;
    }
    if (!problem.empty() && (aim == Aim::Object || !isTaken)) Fail("{}", problem);
}

ArgumentCheck::ArgumentCheck(const TypeInfo& type, std::string_view action, Check check)
    : type(&type), action(action), check(check) {
    // Stores a copy, so the list does not depend on the lifetime of this object.
    ArgumentChecks().push_back(*this);
}

void ActionCall::operator()(Ref<Component> subject) const {
    const auto call = [&](Ref<Object> object) {
        // Components get the action first; the object switches itself only if Send reports that
        // none took it.
        if (object && !object->Send(action, argument) && action == SetActive) object->SetActive(argument.AsBool());
    };
    if (aim == Aim::Subject && subject) call(subject->Self());
    if (aim == Aim::Object) call(target);
    if (aim == Aim::Children && target)
        for (const Ref<Object>& child : target->Children()) call(child);
}

// Keeps no record of having run, so call it once for each object. A bad wire throws and leaves the
// earlier ones subscribed.
void Wiring::Connect(Object& object) {
    if (!object.wiring) return;
    for (const Data& wire : *object.wiring) {
        const auto [source, event] = FindEvent(object, wire);
        // A single action is treated as a list of one, and empty items are passed over.
        for (const Data& text : wire.IsList() ? wire : Data::List({wire}))
            if (!text.IsNull()) event->subscribe(*source, {source, ActionCall(text, object)});
    }
}
