/*
 * Reads an SVG file once with libxml2 and cuts it into fragments, one for each top-level element
 * and each child of a `defs`, kept as serialised text with the classes and references found in it.
 * Top-level groups with an id also become pictures. What is kept is copied out of the parsed tree,
 * which is freed when reading ends. A picture's elements are put together later by following
 * references from fragment to fragment, and its bounds are measured from that text on first
 * request.
 */
#include "engine/drawing/sheets/Sheet.h"

#include "engine/drawing/Picture.h"
#include "engine/drawing/cairo/Svg.h"

#include <atomic>
#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <memory>
#include <sstream>

namespace {

std::atomic<std::size_t> pictureCount = 0;

std::string_view Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string_view ValueOf(const xmlAttr* attribute) {
    return attribute && attribute->children ? Text(attribute->children->content) : "";
}

std::string_view IdOf(const xmlNode* element) {
    return ValueOf(xmlHasProp(element, reinterpret_cast<const xmlChar*>("id")));
}

std::string Serialise(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return std::string(Text(xmlBufferContent(buffer.get())));
}

} // namespace

/// Cuts the file into fragments and notes what is wrong with it.
class Sheet::Reader {
public:
    explicit Reader(Sheet& sheet) : sheet(sheet) {}

    void Read() {
        xmlInitParser();
        const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                                  xmlFreeParserCtxt);
        // The error handler is a plain function pointer, so its lambda can capture nothing and
        // finds the reader through this field.
        parser->_private = this;
        parser->sax->serror = [](void* context, auto* error) {
            static_cast<Reader*>(static_cast<xmlParserCtxt*>(context)->_private)->OnXmlError(*error);
        };
        const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
            xmlCtxtReadFile(parser.get(), sheet.file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS),
            xmlFreeDoc);
        xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
        // Only the parser can have reported anything yet, so this stops at malformed XML, with
        // isReadable still false. Problems found further down leave the sheet readable.
        if (!sheet.problems.empty()) return;
        if (!root || Text(root->name) != "svg") return Report(1, "not an SVG document");

        sheet.isReadable = true;
        for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child))
            ReadTopLevel(child);
        // Waits until all fragments are in, since a reference may point to an id further down the
        // file.
        CheckReferences();
    }

private:
    void OnXmlError(const xmlError& error) {
        // The errors after the first only follow from it.
        if (error.level == XML_ERR_WARNING || !sheet.problems.empty()) return;
        const std::string_view message = error.message ? error.message : "";
        Report(error.line, fmt::format("malformed XML: {}", message.substr(0, message.find('\n'))));
    }

    void ReadTopLevel(xmlNode* element) {
        if (Text(element->name) == "defs") {
            for (xmlNode* shape = xmlFirstElementChild(element); shape; shape = xmlNextElementSibling(shape))
                AddFragment(shape);
            return;
        }
        // Comes before the test below, so that shapes that are no picture can be referred to as
        // well, and so that the last index is this element's fragment.
        AddFragment(element);
        const std::string id(IdOf(element));
        if (Text(element->name) != "g" || id.empty() || sheet.pictureOfId.contains(id)) return;
        // A deque does not move its elements as it grows at the end, so the pointer kept here
        // stays good.
        sheet.pictureOfId[id] = &sheet.pictures.emplace_back(sheet, id, sheet.fragments.size() - 1);
    }

    void AddFragment(xmlNode* element) {
        Fragment& fragment = sheet.fragments.emplace_back();
        fragment.xml = Serialise(element);
        fragment.line = element->line;
        Scan(element, fragment);
    }

    // Goes down the whole subtree but notes everything on the one fragment, so an id deep inside a
    // group leads to the group's fragment.
    void Scan(xmlNode* element, Fragment& fragment) {
        for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
            ScanAttribute(Text(attribute->name), ValueOf(attribute), element->line, fragment);
        for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
            Scan(child, fragment);
    }

    // libxml2 keeps a declared namespace prefix apart from the name, so `xlink:href` arrives as
    // `href`.
    void ScanAttribute(std::string_view name, std::string_view value, int line, Fragment& fragment) {
        constexpr std::string_view Url = "url(#";
        if (name == "id") {
            if (!sheet.fragmentOfId.emplace(value, sheet.fragments.size() - 1).second)
                Report(line, fmt::format("the id '{}' is used twice", value));
        } else if (name == "class") {
            std::istringstream words{std::string(value)};
            for (std::string word; words >> word;) {
                if (!sheet.palette.Has(word)) Report(line, fmt::format("the palette has no class '{}'", word));
                fragment.classes.insert(word);
            }
        } else if (name == "href") {
            if (value.starts_with('#'))
                fragment.references.emplace(value.substr(1), line);
            else
                Report(line, fmt::format("'{}' points outside the sheet", value));
        } else {
            // In `fill:url(#a);stroke:url(#b)` the first match is at 5, so the id starts at 10 and
            // ends before the `)` at 11; the search goes on from 10 and finds `b`.
            for (auto at = value.find(Url); at != std::string_view::npos; at = value.find(Url, at)) {
                at += Url.size();
                fragment.references.emplace(value.substr(at, value.find(')', at) - at), line);
            }
        }
    }

    void CheckReferences() {
        for (const Fragment& fragment : sheet.fragments)
            for (const auto& [id, line] : fragment.references)
                if (!sheet.fragmentOfId.contains(id)) Report(line, fmt::format("nothing has the id '{}'", id));
    }

    void Report(int line, std::string_view message) {
        sheet.problems.push_back(fmt::format("{}:{}: {}", sheet.file.string(), line, message));
    }

    Sheet& sheet;
};

Sheet::Sheet(std::filesystem::path file, const Stylesheet& palette) : file(std::move(file)), palette(palette) {
    Reader(*this).Read();
}

const SheetPicture* Sheet::Find(std::string_view id) const {
    const auto found = pictureOfId.find(id);
    return found == pictureOfId.end() ? nullptr : found->second;
}

// Follows references, and those of the fragments they lead to, until none is new. `seen` starts
// with the fragment itself, so circular references end and no fragment is written twice. Ids that
// lead nowhere are passed over, as reading has reported them.
std::string Sheet::ElementsOf(std::size_t fragment) const {
    std::set<std::size_t> seen{fragment};
    std::vector<std::size_t> open{fragment};
    std::set<std::string> classes;
    std::string borrowed;
    while (!open.empty()) {
        const Fragment& next = fragments[open.back()];
        open.pop_back();
        classes.insert(next.classes.begin(), next.classes.end());
        for (const auto& [id, line] : next.references) {
            const auto target = fragmentOfId.find(id);
            if (target == fragmentOfId.end() || !seen.insert(target->second).second) continue;
            open.push_back(target->second);
            borrowed += fragments[target->second].xml;
        }
    }
    return fmt::format("<style>{}</style><defs>{}</defs>{}", palette.RulesOf(classes), borrowed,
                       fragments[fragment].xml);
}

// `name` is built from the member, as the parameter has been moved from by then; this needs `id`
// declared before `name`. The group Kite of park-items.svg is named `park-items#Kite`.
SheetPicture::SheetPicture(const Sheet& sheet, std::string id, std::size_t fragment)
    : sheet(sheet), id(std::move(id)), name(sheet.File().stem().string() + "#" + this->id), fragment(fragment),
      index(pictureCount++) {}

int SheetPicture::Line() const {
    return sheet.fragments[fragment].line;
}

const Rect& SheetPicture::Bounds() const {
    std::call_once(measured, [this] {
        // SVG's y points down, so the edges swap and change sign: ink from -30 to 10 becomes -10
        // to 30 before the scaling.
        const Rect ink = Svg::Measure(Elements());
        bounds = {Vec2(ink.min.x, -ink.max.y) / Picture::UnitsPerWorldUnit,
                  Vec2(ink.max.x, -ink.min.y) / Picture::UnitsPerWorldUnit};
        // Stored last, with release, so that a thread that sees true through IsMeasured also sees
        // the finished bounds.
        isMeasured.store(true, std::memory_order_release);
    });
    return bounds;
}

std::string SheetPicture::Elements() const {
    return sheet.ElementsOf(fragment);
}
