/*
 * Turns a node of the data format into a blueprint in two passes. Apply merges layers, with
 * templates first and the node's own keys over them. Filling then walks the merged tree from the
 * root down, replaces `$name`, works out text that begins with `= ` and drops nodes whose `if` is
 * off. It has to come second, because a later layer may still change a parameter that an earlier
 * one uses. Scopes are chained outwards, so a child sees the parameters of the nodes around it.
 */
#include "engine/assets/Blueprint.h"

#include "engine/assets/Arithmetic.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/Lists.h"
#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view OwnKeys[] = {"at", "rotate", "scale", "name", "active", "layer", "if"};
// Apply handles these in steps of their own; they are listed so that they aren't taken for loose
// keys.
constexpr std::string_view StructureKeys[] = {"from", "params", "on", "children", "props", "beside"};

bool IsRemoval(const Data& data) {
    return data.IsText() && data.AsText() == "remove";
}

// A capital first letter marks a component. The cast is needed because isupper is undefined for
// negative characters.
bool IsComponentKey(const Data& member) {
    return !member.Key().empty() && std::isupper(static_cast<unsigned char>(member.Key()[0]));
}

size_t NameLength(std::string_view text) {
    return size_t(std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) -
                  text.begin());
}

} // namespace

/// The parameters that a node sees.
struct Blueprint::Scope {
    const Blueprint& node;
    const Scope* outer;
    /// A parameter that names itself means the one further out.
    mutable std::vector<std::string> resolving;

    // Looks in this node's parameters and then further out. A name that no scope knows is rejected
    // at `user`, the place that asked for it.
    Data Lookup(const std::string& name, const Data& user) const {
        if (name == "self") {
            // Written where the node is, so that a fault in what is made of it points there.
            Data own = node.name.substr(node.name.rfind('/') + 1);
            own.SetOrigin(node.origin);
            return own;
        }
        const Data* value = node.params.Find(name);
        // With `size: $size` on an inner node, the second lookup finds the name being resolved and
        // goes to the outer scope. Without this it would call itself forever.
        if (!value || Contains(resolving, name)) {
            if (!outer) user.Reject(fmt::format("unknown parameter '{}'", name));
            return outer->Lookup(name, user);
        }
        // The word `required` stands for a value that must be given. Just `picture` has something
        // to fall back on.
        if (value->TextOr() == "required") {
            if (Data own = name == "picture" ? node.OwnPicture() : Data(); !own.IsNull()) return own;
            node.origin.Reject(fmt::format("{} needs '{}'", node.name, name));
        }
        resolving.push_back(name);
        // The copy is filled and the parameter itself stays open, so each use works it out anew.
        Data filled = *value;
        Fill(filled);
        resolving.pop_back();
        return filled;
    }

    void Fill(Data& data) const {
        for (Data& entry : data) Fill(entry);
        if (!data.IsText()) return;
        const std::string text = data.AsText();
        const bool isSum = text.starts_with("= ");
        if (!isSum && text.find('$') == text.npos) return;

        // A text that is nothing but `$name` takes the value as it is, so it can become a number,
        // list or map. Anything longer is put together as text.
        const bool isWhole = text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1;
        Origin origin = data.GetOrigin();
        Data value = isWhole ? Lookup(text.substr(1), data) : Interpolate(text, isSum, data, origin);
        // With w at 10, `= $w / 2` has become `= 10 / 2` and gives 5. A null parameter leaves the
        // whole sum null.
        if (isSum && !value.IsNull()) value = EvaluateArithmetic(value.AsText().substr(2), data.GetOrigin());
        if (!value.GetOrigin().file) value.SetOrigin(origin);
        data.Overlay(value);
    }

    /// Null when a parameter in it is null. The text counts as written where its last parameter was.
    Data Interpolate(std::string_view text, bool isSum, const Data& user, Origin& origin) const {
        std::string result;
        for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const bool isBraced = text.starts_with('{');
            const size_t length = NameLength(text.substr(isBraced));
            // Plain text needs braces, as in `${count} kites`, so `costs $5` keeps its dollar
            // sign. In a sum `$count` is enough.
            if (length == 0 || (!isBraced && !isSum)) {
                result += '$';
                continue;
            }
            const Data value = Lookup(std::string(text.substr(isBraced, length)), user);
            if (value.IsNull()) return {};
            if (value.GetOrigin().file) origin = value.GetOrigin();
            result += value.IsNumber() ? value.TextOr(fmt::format("{}", value.AsDouble())) : value.AsText();
            // For `{size}` the name has 4 characters and 6 are removed. The minimum keeps text
            // that ends right after the name from being cut past its end.
            text.remove_prefix(std::min(text.size(), length + (isBraced ? 2 : 0)));
        }
        return result += text;
    }
};

Data Blueprint::OwnPicture() const {
    // Without a file there is no folder to search.
    if (!origin.file) return {};
    const std::string own = name.substr(name.rfind('/') + 1);
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(fs::path(*origin.file).parent_path(), missing)) {
        const std::string stem = entry.path().stem();
        if (entry.path().extension() != ".svg" || !stem.ends_with("-items")) continue;
        Data picture = fmt::format("{}#{}", stem, own);
        // A sheet without this name is passed over and the search goes on; the first one that has
        // it is used.
        if (!Picture::Exists(picture.AsText())) continue;
        picture.SetOrigin(origin);
        return picture;
    }
    return {};
}

std::shared_ptr<const Blueprint> Blueprint::Compile(std::string name, const Data& node) {
    auto blueprint = std::make_shared<Blueprint>();
    blueprint->name = std::move(name);
    blueprint->Apply(node);
    blueprint->FillParameters();
    return blueprint;
}

void Blueprint::Apply(const Data& node) {
    // A null node is accepted and adds nothing of its own, which allows a key with no value.
    if (!node.IsMap() && !node.IsNull()) node.Reject(fmt::format("{} must be a map", name));
    origin = node.GetOrigin();

    if (const Data* from = node.Find("from")) {
        hasTemplate = true;
        // Of several templates, each is laid over those before it, so the last one wins where they
        // differ.
        if (from->IsList())
            for (const Data& base : *from) Inherit(TemplateLibrary::Open(base));
        else
            Inherit(TemplateLibrary::Open(*from));
    }
    // Set before the loose keys are sorted, since a loose key that names a parameter sets that
    // parameter.
    for (const Data& param : node["params"]) params.Set(param.Key(), param);
    for (const Data& wire : node["on"]) wiring.Set(wire.Key(), wire);

    // Components first, since the loose keys are sorted among them; `picture` may make one more.
    for (const Data& member : node)
        if (IsComponentKey(member)) ApplyComponentKey(member);
    if (const Data* picture = node.Find("picture")) ApplyLooseKey(*picture);
    for (const Data& member : node) {
        const std::string& key = member.Key();
        if (Contains(OwnKeys, key))
            own.Set(key, member);
        else if (key == "children" || key == "props" || key == "beside")
            ApplyChildren(member, key == "beside");
        else if (!IsComponentKey(member) && !Contains(StructureKeys, key) && key != "picture")
            ApplyLooseKey(member);
    }
}

void Blueprint::Inherit(const Blueprint& base) {
    for (const Data& member : base.own) own.Set(member.Key(), member);
    for (const Data& param : base.params) params.Set(param.Key(), param);
    for (const Data& wire : base.wiring) wiring.Set(wire.Key(), wire);
    if (parts.empty())
        parts = base.parts;
    else
        for (const Part& part : base.parts) ApplyPart(*part.type, part.label, part.fields);
    // Children are matched by name and merged at every depth; one with a new name goes to the end.
    for (const Blueprint& child : base.children) {
        const auto same = std::ranges::find(children, child.name, &Blueprint::name);
        same == children.end() ? children.push_back(child) : same->Inherit(child);
    }
}

void Blueprint::ApplyPart(const TypeInfo& type, const std::string& label, const Data& fields) {
    // An exact type is preferred over a related one, so that a base class and its subclass can't
    // be mixed up when both are present. The label must match in either case.
    auto part = std::ranges::find_if(parts, [&](const Part& p) { return p.label == label && p.type == &type; });
    if (part == parts.end())
        part = std::ranges::find_if(
            parts, [&](const Part& p) { return p.label == label && (type.IsA(*p.type) || p.type->IsA(type)); });

    if (IsRemoval(fields)) {
        if (part == parts.end()) fields.Reject(fmt::format("there is no {} to remove", type.Name()));
        parts.erase(part);
        return;
    }
    if (part == parts.end()) part = parts.insert(part, {&type, label, Data::Map()});
    // The type only ever narrows: a subclass key turns a base part into the subclass and keeps its
    // fields, while a base key adds fields to a subclass part without changing its type.
    if (type.IsA(*part->type)) part->type = &type;
    if (!fields.IsNull()) part->fields.Overlay(fields);
    part->fields.SetOrigin(fields.GetOrigin());
}

void Blueprint::ApplyComponentKey(const Data& member) {
    const size_t hash = member.Key().find('#');
    const TypeInfo* type = TypeInfo::Find(member.Key().substr(0, hash));
    // Tested before the general case, because such a type would otherwise be reported as unknown
    // although it exists.
    if (type && !type->IsA(TypeOf<Component>()) && type->DerivesFrom(typeid(Component)))
        member.Reject(fmt::format("{} is a component, but its Describe names no base: begin it with type.Base<...>()",
                                  type->Name()));
    if (!type || !type->IsA(TypeOf<Component>())) member.Reject(fmt::format("unknown component '{}'", member.Key()));
    ApplyPart(*type, hash == std::string::npos ? "" : member.Key().substr(hash + 1), member);
}

void Blueprint::ApplyChildren(const Data& nodes, bool beside) {
    if (!nodes.IsMap() && !nodes.IsNull()) nodes.Reject(fmt::format("'{}' must be a map of nodes", nodes.Key()));
    for (const Data& node : nodes) {
        auto child = std::ranges::find(children, node.Key(), &Blueprint::name);
        if (IsRemoval(node)) {
            if (child == children.end()) node.Reject(fmt::format("there is no {} to remove", node.Key()));
            children.erase(child);
            continue;
        }
        // Read before the child may be replaced below; once beside, a child stays so through later
        // layers.
        const bool wasBeside = child != children.end() && child->isBeside;
        if (child == children.end()) child = children.emplace(child);
        // A new template replaces the inherited child instead of mixing with it, but the child
        // keeps its place among its siblings.
        if (node.Has("from")) *child = Blueprint();
        child->name = node.Key();
        child->isBeside = beside || wasBeside;
        child->Apply(node);
    }
}

void Blueprint::ApplyLooseKey(const Data& member) {
    const std::string& key = member.Key();
    // A parameter comes before a component field of the same name. Among the components, the first
    // that has the field gets it.
    if (params.Has(key)) {
        params.Set(key, member);
        return;
    }
    auto part = std::ranges::find_if(parts, [&](const Part& p) { return p.type->HasField(key); });
    if (part == parts.end()) {
        const TypeInfo* sprite = key == "picture" ? TypeInfo::Find("VectorSprite") : nullptr;
        if (!sprite) member.Reject(fmt::format("'{}' is no parameter of {} and no field of its components", key, name));
        part = parts.insert(part, {sprite, "", Data::Map()});
        part->fields.SetOrigin(member.GetOrigin());
    }
    // Wrapped in a map of one key, so that the other fields of the part are kept.
    part->fields.Overlay(Data::Map({{key, member}}));
}

void Blueprint::FillParameters() {
    Fill(nullptr);
}

void Blueprint::Fill(const Scope* outer) {
    const Scope inner{*this, outer, {}};
    // A node with neither template nor parameters uses the scope around it, so `$self` in a plain
    // child names the nearest enclosing node that has its own scope. The root has no outer one and
    // always uses its own.
    const Scope& scope = !outer || hasTemplate || params.Size() > 0 ? inner : *outer;
    const auto isLeftOut = [](const Blueprint& node) {
        // An `if` that comes out null leaves the node out; another value that is no boolean keeps
        // it.
        return node.own.Has("if") && !node.own["if"].BoolOr(!node.own["if"].IsNull());
    };

    // Worked out before the rest, so that a node left out is never asked for its required
    // parameters.
    if (Data* condition = own.Find("if")) scope.Fill(*condition);
    if (isLeftOut(*this)) return;
    scope.Fill(own);
    scope.Fill(wiring);
    for (Part& part : parts) scope.Fill(part.fields);
    for (Blueprint& child : children) child.Fill(&scope);
    // Erased after the loop, as a condition can't be judged until its child has been filled.
    std::erase_if(children, isLeftOut);
}
