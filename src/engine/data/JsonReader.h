#pragma once

#include "engine/data/Data.h"

#include <array>
#include <optional>

/// The members of a record that the reader gives meaning to: its class, its number and a reference to another.
struct JsonMarkers {
    std::optional<Data> type, id, ref;
};

/// A number as JSON spells it: whole where it has neither fraction nor exponent and fits, else a double.
struct JsonNumber {
    bool isWhole = false;
    std::int64_t whole = 0;
    double real = 0;

    /// As the tree holds it.
    Data AsData() const { return isWhole ? Data(whole) : Data(real); }
};

/// Reads JSON with the save file's rules: into a tree of values, or value by value for the codecs that read straight
/// from the text. Every method throws when the text is malformed or nested absurdly deep. Any thread may use one of
/// its own.
class JsonReader {
public:
    static constexpr size_t DeepestNesting = 256;

    explicit JsonReader(std::string_view text) : text(text) {
        // A byte order mark is tolerated, as many editors write one.
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
    }

    /// The whole text as one value.
    Data Document();
    /// Fails unless only spaces are left.
    void Finish();

    /// The next character that is not a space.
    char Peek() {
        // Most values and names come with no space before them.
        if (at < text.size() && static_cast<unsigned char>(text[at]) > ' ') return text[at];
        return PeekPastSpace();
    }
    /// Steps over a null, if that is what comes next.
    bool TakeNull();
    /// Reads the next value into a new tree, with the name of the member that it is, if it is one.
    void Member(Data& into);
    /// As Member, without the name: for a value whose name is told by nothing but a message.
    void Value(Data& into) { Value(into, depth); }
    void Skip();
    /// Reads the next value, which is a text.
    void Text(std::string& into);
    /// Reads the next value if it is a number.
    std::optional<JsonNumber> TakeNumber();
    /// Reads the next value if it is a text without escapes, as a view of the text.
    std::optional<std::string_view> TakePlainText();

    /// Where the reader is, for it to come back and read the same again.
    struct Place {
        size_t at, depth;
        bool isFresh, isKeySpelled;
        std::string_view key;
    };
    Place Here() const { return {at, depth, isFresh, isKeySpelled, key}; }
    void Return(const Place& place);

    /// Steps into the map that comes next.
    void BeginMap();
    /// Steps to the next member of the map, whose name Key() then tells until the next call; false at the map's end.
    bool NextMember();
    /// As NextMember, where the member is most likely `expected`, a name that needs no escapes: it is compared with
    /// the text at once.
    bool NextMember(std::string_view expected);
    std::string_view Key() const { return key; }
    /// Steps into the list that comes next.
    void BeginList();
    /// Steps to the next entry of the list; false at its end.
    bool NextEntry();

    /// Gives up reading straight from the text, for data that is not laid out as this program writes it: the tree
    /// knows what to make of it.
    [[noreturn]] void Abandon() const;

    /// The values of the markers among the members of the map that comes next, the first of each name, without
    /// stepping into it.
    JsonMarkers PeekMarkers();
    /// Whether the map that comes next starts with a "$ref", as a reference is written.
    bool IsReference();
    /// Keeps the value of the member whose name Key() tells if it is a marker, the first of its name, else skips it.
    void NoteMarker(JsonMarkers& markers);

private:
    [[noreturn]] void Malformed() const;
    char PeekPastSpace();
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    }
    /// Steps over the next character if it is `wanted`.
    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        ++at;
        return true;
    }
    void Expect(char wanted) {
        if (!Take(wanted)) Malformed();
    }
    void Word(std::string_view word);
    void Value(Data& into, size_t depth);
    void Object(Data& map, size_t depth);
    void Array(Data& list, size_t depth);
    void MakeRoom(Data& container, size_t depth) const;
    void NoteSize(const Data& container, size_t depth);
    JsonNumber Number();
    void String(std::string& out);
    void Escape(std::string& out);
    char32_t Hex();
    void MultiByte(std::string& out);
    /// Reads the name of a member and the colon after it.
    void Name();
    /// Steps into a map or a list that opens with `bracket`.
    void Open(char bracket);
    /// Steps over the comma before the next value of the map or list that `closing` ends; false at its end.
    bool StepInside(char closing);

    static constexpr size_t MostRoom = 16;

    std::string_view text;
    size_t at = 0;
    std::array<std::uint8_t, DeepestNesting> lastSizes{};
    /// How many maps and lists are open, for a reader that steps into them.
    size_t depth = 0;
    /// Whether the map or list that was stepped into last has been given nothing yet.
    bool isFresh = false;
    std::string_view key;
    /// A name with escapes, which cannot be a view of the text.
    std::string spelled;
    /// Whether the key is the one spelled.
    bool isKeySpelled = false;
};
