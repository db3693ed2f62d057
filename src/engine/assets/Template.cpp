#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/data/Yaml.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Scenes.h"

#include <map>

namespace {

/// A kit is a template in lower case. It may lean on what uses it, so it is checked through those.
bool IsKit(std::string_view name) {
    return std::islower(static_cast<unsigned char>(name[name.rfind('/') + 1]));
}

/// A burst of particles leans on nothing outside it, and may be kept in a kit before anything plays it.
bool IsParticles(const std::string& name) {
    return std::ranges::any_of(TemplateLibrary::Open(Data(name)).parts,
                               [](const Blueprint::Part& part) { return part.type->IsA(TypeOf<ParticleSystem>()); });
}

/// While the check runs, the templates that fields name: an effect, a burst of particles or what a prop spawns is
/// otherwise first built when the child sets it off.
std::vector<std::shared_ptr<const Blueprint>>* named = nullptr;

const AssetCheck templatesCheck("templates", [] {
    std::vector<std::shared_ptr<const Blueprint>> noted;
    named = &noted;
    TemplateLibrary::ReportDuplicates();
    for (const std::string& name : Template::AllNames())
        Guard(nullptr, [&] {
            if (!TemplateLibrary::NeedsArguments(name) && (!IsKit(name) || IsParticles(name)))
                Template::Get(name).Peek();
        });
    for (const std::string& name : Scenes::AllNames())
        Guard(nullptr, [&] { ObjectBuilder::BuildScene(*TemplateLibrary::FindScene(name)); });
    // Built as playing builds them, by themselves; what they name in turn is noted on the way.
    for (size_t i = 0; i < noted.size(); ++i) {
        const std::shared_ptr<const Blueprint> blueprint = noted[i];
        Guard(nullptr, [&] { TemplateLibrary::Peek(blueprint); });
    }
    named = nullptr;
});

} // namespace

Template Template::Find(std::string_view name) {
    return Template(TemplateLibrary::Find(name));
}

Template Template::Get(std::string_view name) {
    Template found = Find(name);
    if (!found) Fail("there is no template '{}'", name);
    return found;
}

std::vector<std::string> Template::AllNames() {
    return TemplateLibrary::Names();
}

Template Template::FromData(const Data& data) {
    if (data.IsNull()) return {};
    Template found = data.IsMap() ? Template(Blueprint::Compile(data["from"].TextOr(data.Key()), data))
                                  : Get(TemplateLibrary::Resolve(data));
    if (named && std::ranges::find(*named, found.blueprint) == named->end()) named->push_back(found.blueprint);
    return found;
}

Template Template::Parse(std::string_view yaml, std::string name) {
    const Data node = Yaml::Parse(yaml, name);
    return Template(Blueprint::Compile(std::move(name), node));
}

const std::string& Template::Name() const {
    static const std::string none;
    return blueprint ? blueprint->name : none;
}

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
    if (!blueprint) Fail("an empty template was used");
    const Ref<Object> root = ObjectBuilder::Build(*blueprint);
    ObjectBuilder::Enter({root}, parent ? *parent : Scenes::Active()->Top());
    return root;
}

Ref<Object> Template::Peek() const {
    if (!blueprint) Fail("an empty template was used");
    return TemplateLibrary::Peek(blueprint);
}
