// The texts that templates and scenes show the grown-ups, in every language that has a tag: a label's English text
// that its module's language files lack is shown in English to everyone, and a table of texts by language that
// leaves a language out shows that language English.

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/drawing/TextLayout.h"
#include "engine/ui/UIGraphics.h"
#include "shell/localisation/QZBaseLanguageFileReader.h"
#include "shell/localisation/QZBaseLanguageTagToName.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

namespace {

// A line below 1 is given as 1, so an origin without file or line reads "?:1".
std::string At(Origin where) {
    return fmt::format("{}:{}", where.file ? *where.file : std::string("?"), std::max(where.line, 1));
}

// Parses each module's English file once and keeps it. The references stay valid as modules are
// added, because std::map does not move its entries. A missing file gives an empty dictionary, so
// every text looked up in it counts as lacking.
const LanguageDictionary& EnglishTexts(const std::string& module) {
    static std::map<std::string, LanguageDictionary, std::less<>> texts;
    const auto found = texts.find(module);
    if (found != texts.end()) return found->second;
    return texts[module] = QZBaseLanguageFileReader::Parse(
               Assets::ReadText(fmt::format("text/{}/Language/English.po", module)).value_or(""));
}

// Looks through the node and all its descendants, and counts types derived from the snippet base
// as well.
bool HasSnippet(const Blueprint& node) {
    return std::ranges::any_of(
               node.parts,
               [](const Blueprint::Part& part) { return part.type->IsA(TypeOf<QZBaseLanguageTextSnippet>()); }) ||
           std::ranges::any_of(node.children, &HasSnippet);
}

/// Where the label's text is written: its own field, else its node.
Origin WhereTextIs(const Blueprint& root, const Ref<Object>& top, const Ref<Object>& label) {
    // Walks up from the label and puts each name in front, leaving out the top object: a "Title"
    // inside "Panel" gives Panel, Title.
    std::vector<std::string> path;
    for (Ref<Object> at = label; at && at != top; at = at->Parent()) path.insert(path.begin(), at->Name());
    const Blueprint* node = ObjectBuilder::NodeAt(root, path);
    // When no node of the blueprint answers to that path, the root's origin has to do.
    if (!node) return root.origin;
    for (const Blueprint::Part& part : node->parts)
        if (part.type->IsA(TypeOf<UIText>()) && part.fields.Has("text")) return part.fields["text"].GetOrigin();
    return node->origin;
}

/// Each label that translates itself finds its English text among its module's.
void CheckLabels(const std::shared_ptr<const Blueprint>& blueprint) {
    // Spares building the object when no label in it translates itself.
    if (!HasSnippet(*blueprint)) return;
    // The module key comes from a virtual method, so it takes a real object and not just the
    // blueprint to ask for it.
    const Ref<Object> made = TemplateLibrary::Peek(blueprint);
    // Inactive objects are included, so that labels hidden at first are checked too.
    for (const Ref<QZBaseLanguageTextSnippet>& snippet :
         made->GetAllInChildren<QZBaseLanguageTextSnippet>(Inactive::Include)) {
        const Ref<UIText> label = snippet->Get<UIText>();
        if (!label || Trim(label->Text()).empty()) continue;
        const std::string module = snippet->GetModuleKey();
        // The whole text must match exactly, as in the lookup at run time: "Play " with a trailing
        // space does not find "Play".
        if (EnglishTexts(module).contains(label->Text())) continue;
        Log::Error("{}: \"{}\" is not among the texts of text/{}/Language/English.po, so every language shows it in "
                   "English",
                   At(WhereTextIs(*blueprint, made, snippet->Self())), label->Text(), module);
    }
}

/// A list of records that each name their `Language`, and carry the same texts in it.
bool IsTableOfLanguages(const Data& value) {
    // The size is tested because all_of is true for an empty list. One entry without `Language` is
    // enough for the list not to count as a table.
    return value.IsList() && value.Size() > 0 &&
           std::ranges::all_of(value, [](const Data& entry) { return entry.IsMap() && entry.Has("Language"); });
}

void CheckTable(const Data& table) {
    // The English entry is the measure for all others, so without it there is nothing to compare.
    const auto english = std::ranges::find(table, std::string_view("English"),
                                           [](const Data& entry) { return entry["Language"].TextView(); });
    if (english == table.end()) {
        Log::Error("{}: the texts by language have no English ones", At(table.GetOrigin()));
        return;
    }
    for (const QZBaseLanguage language : EnumValues<QZBaseLanguage>()) {
        const std::string_view tag = QZBaseLanguageTagToName::Of(language);
        // Languages without a tag, such as Norwegian, may be left out of a table.
        if (tag.empty()) continue;
        const auto entry =
            std::ranges::find(table, EnumName(language), [](const Data& each) { return each["Language"].TextView(); });
        if (entry == table.end()) {
            Log::Error("{}: the texts by language lack {}", At(table.GetOrigin()), EnumName(language));
            continue;
        }
        // Goes by the fields of the English entry, so a field that only a translation has is not
        // looked at.
        for (const Data& field : *english) {
            if (field.Key() == "Language") continue;
            const Data& text = (*entry)[field.Key()];
            // Only the first failing test is reported for a field. The fixed parts are compared
            // sorted, so "{0} of {1}" may become "{1}: {0}", but dropping {1} is an error. Glyphs
            // are tested under the language's own tag.
            if (!text.IsText() || Trim(text.TextView()).empty())
                Log::Error("{}: the {} texts lack {}", At(entry->GetOrigin()), EnumName(language), field.Key());
            else if (QZBaseLanguageFileReader::FixedParts(text.TextView()) !=
                     QZBaseLanguageFileReader::FixedParts(field.TextView()))
                Log::Error("{}: the {} {} changes the placeholders, tags or line breaks of the English one",
                           At(text.GetOrigin()), EnumName(language), field.Key());
            else if (TextLayout(text.AsText(), {.language = std::string(tag)}).UnknownGlyphCount() > 0)
                Log::Error("{}: no font draws every letter of \"{}\"", At(text.GetOrigin()), text.TextView());
        }
    }
}

// Tables are recognised by their shape alone, whatever the part's type or the field's name.
void CheckTables(const Blueprint& node) {
    for (const Blueprint::Part& part : node.parts)
        for (const Data& field : part.fields)
            if (IsTableOfLanguages(field)) CheckTable(field);
    for (const Blueprint& child : node.children) CheckTables(child);
}

// Kits are told by a lower-case first letter after the last slash, so "panels/button" is skipped
// and "panels/Button" is checked. In a name without a slash, npos + 1 wraps to 0 and the first
// letter decides.
const AssetCheck textsCheck("texts in templates", [] {
    for (const std::string& name : TemplateLibrary::Names())
        Guard(nullptr, [&] {
            // A kit is checked through what is made of it.
            if (std::islower(static_cast<unsigned char>(name[name.rfind('/') + 1]))) return;
            const auto blueprint = TemplateLibrary::Find(name);
            CheckTables(*blueprint);
            CheckLabels(blueprint);
        });
    // Scenes have no such exception: each one is checked.
    for (const std::string& name : TemplateLibrary::SceneNames())
        Guard(nullptr, [&] {
            const auto blueprint = TemplateLibrary::FindScene(name);
            CheckTables(*blueprint);
            CheckLabels(blueprint);
        });
});

} // namespace
