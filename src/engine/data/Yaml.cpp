/*
 * Parses the first YAML document of a text or file into a Data tree whose values carry their file
 * and line. ParseStream lets the parser send its events to a TreeBuilder, which keeps a stack of
 * the lists and maps still open. Scalars, aliases and closed containers all pass through Finish,
 * which attaches them to the innermost open container or makes them the root.
 */
#include "engine/data/Yaml.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace {

constexpr size_t DeepestNesting = 100;

/// Builds the tree from the parser's events, which is several times quicker than going through its nodes.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(Origin file) : file(file) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish({}, At(mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Finish stores an anchored value only once it is complete, so in `&a [*a]` the alias
        // comes before there is anything to copy.
        if (!anchors.contains(anchor)) At(mark).Reject("an alias inside its own anchor");
        Finish(anchors[anchor], At(mark), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser tags plain scalars "?" and quoted ones "!", so 12 goes through FromPlain
        // while "12" is made straight from its text.
        Finish(tag == "?" ? Data::FromPlain(value) : Data(value), At(mark), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Data::List(), mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Data::Map(), mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // The parser counts lines from 0, people from 1.
    Origin At(const YAML::Mark& mark) const { return {file.file, mark.line + 1}; }

    Data root;

private:
    struct Container {
        Data data;
        Origin origin;
        YAML::anchor_t anchor;
        std::optional<Data> key;
    };

    void Open(Data data, const YAML::Mark& mark, YAML::anchor_t anchor) {
        // A hundred containers may be open at once; the start of one more is rejected.
        if (open.size() == DeepestNesting) At(mark).Reject("nested too deeply");
        open.push_back({std::move(data), At(mark), anchor, {}});
    }

    void Close() {
        Container container = std::move(open.back());
        // Popped before Finish, which takes the top of the stack for the parent.
        open.pop_back();
        Finish(std::move(container.data), container.origin, container.anchor);
    }

    void Finish(Data value, Origin origin, YAML::anchor_t anchor) {
        value.SetOrigin(origin);
        // Stored before the value is moved into its parent, for later aliases to copy.
        if (anchor != YAML::NullAnchor) anchors[anchor] = value;
        if (open.empty()) {
            root = std::move(value);
            return;
        }
        Container& parent = open.back();
        if (parent.data.IsList()) {
            parent.data.Add(std::move(value));
        } else if (!parent.key) {
            // Map events alternate between key and value: for `a: 1` the first call parks a here,
            // the second appends 1 under it and clears the key.
            parent.key = std::move(value);
        } else {
            std::string name = parent.key->AsText();
            if (parent.data.Has(name)) parent.key->Reject(fmt::format("'{}' is given twice", name));
            // A value in a map reports its key's line, even when a list or map begins on the line
            // below.
            value.SetOrigin(parent.key->GetOrigin());
            parent.data.Append(std::move(name), std::move(value));
            parent.key.reset();
        }
    }

    Origin file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Data> anchors;
};

Data ParseStream(std::istream& stream, std::string_view fileName) {
    TreeBuilder builder(Origin::In(fileName));
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.At(error.mark).Reject(error.msg);
    }
    // An empty text yields no events, so the root has no origin yet and gets at least the file.
    if (!builder.root.GetOrigin().file) builder.root.SetOrigin(Origin::In(fileName));
    return std::move(builder.root);
}

} // namespace

Data Yaml::Parse(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    return ParseStream(stream, fileName);
}

Data Yaml::Load(const std::string& path) {
    std::error_code ignored;
    std::ifstream stream(path);
    // Opening a directory as a stream can succeed on some platforms, hence the separate test. The
    // error code keeps that test from throwing.
    if (!stream || std::filesystem::is_directory(path, ignored)) Fail("{}: cannot be read", path);
    return ParseStream(stream, path);
}
