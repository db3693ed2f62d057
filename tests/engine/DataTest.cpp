/*
 * Holds the JSON reader and printer, and after them the templates, to exact results. Small record
 * types name their members in Describe, and the tests carry them from text to objects and back.
 * Printing and reading each have a direct way and one through a tree of Data, and the two must
 * agree, faults included; shared records, unknown members and entries that cannot be read must
 * come through as well. The last tests build objects from templates and check their wiring and the
 * place that a fault names.
 */
#include "engine/data/Json.h"
#include "engine/data/KeepingMap.h"
#include "engine/data/Yaml.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/StraightReading.h"

#include <charconv>
#include <random>

namespace {

NAMED_ENUM(Mood, Calm = -1, Glad, Wild = 1 << 3);

struct Note {
    static void Describe(Type<Note>& type) { type.Optional("text", &Note::text).Optional("next", &Note::next); }
    virtual ~Note() = default;

    std::string text;
    std::shared_ptr<Note> next;
};

// Its own member is printed before those of its base: at, then text and next. The name given to
// StoredAs is what "$type" holds in the text, so it must not simply follow a renaming of the
// class.
struct PinnedNote : Note {
    static void Describe(Type<PinnedNote>& type) {
        type.Base<Note>().StoredAs("Board.Pinned").Optional("at", &PinnedNote::at);
    }

    Vec2 at{0};
};

// A map with int keys is printed as a list of Key and Value pairs, one with enumeration keys as an
// object with the names as its keys. Both keep the order of insertion: 7 stands before 3 below.
struct Board {
    static void Describe(Type<Board>& type) { type.Optional("notes", &Board::notes).Optional("moods", &Board::moods); }

    OrderedMap<int, std::shared_ptr<Note>> notes;
    OrderedMap<Mood, float> moods;
};

TEST(JsonTest, RecordsKeepTheirClassOrderAndSharing) {
    const auto pinned = std::make_shared<PinnedNote>();
    pinned->text = "a\"é";
    pinned->at = {0.1f, 2};
    // One note under two keys: it is written in full at the first, with "$id":"0", and the second
    // is only {"$ref":"0"}. A float is spelt as the shortest text that reads back as itself, so
    // 0.1f gives 0.1 and 1e-7f gives 1e-07, while a whole number gets .0 at its end.
    const Board board{{{7, pinned}, {3, pinned}}, {{Mood::Wild, 1}, {Mood::Glad, 1e-7f}}};
    const std::string text = Json::WriteValue(board);
    EXPECT_EQ(text, R"({"notes":[{"Key":7,"Value":{"at":{"x":0.1,"y":2.0},"text":"a\"é","next":null,)"
                    R"("$type":"Board.Pinned","$id":"0"}},{"Key":3,"Value":{"$ref":"0"}}],)"
                    R"("moods":{"Wild":1.0,"Glad":1e-07}})");

    const auto read = Json::Read<Board>(Json::WriteValue(board, Json::Layout::Indented));
    EXPECT_EQ(read.notes.at(7), read.notes.at(3));
    EXPECT_EQ(Json::WriteValue(read), text);
}

struct Card {
    static void Describe(Type<Card>& type) {
        type.StoredAs("Shelf.Card")
            .Optional("title", &Card::title)
            .Optional("at", &Card::at)
            .Optional("next", &Card::next)
            .KeepsUnknownMembers(&Card::unknown);
    }
    // What this returns stands in the record's place, so that a card of a class this program does
    // not know can be printed again instead of being lost.
    static std::shared_ptr<Card> KeepUnreadable(const Data& original, const std::string& problem);
    virtual ~Card() = default;

    std::string title;
    Vec3 at{0};
    std::shared_ptr<Card> next;
    UnknownMembers unknown;
};

// It is a Card, so a map of cards can hold it, and it also carries the tree it was read from. The
// printer gives that tree back, "$type":"Shelf.Hologram" included, with only the "$id" numbered
// anew: 6 becomes 1 in the test below.
struct UnreadCard : Card, KeptAsRead {
    explicit UnreadCard(Data original) : original(std::move(original)) {}
    const Data& Original() const override { return original; }
    Data original;
};

std::shared_ptr<Card> Card::KeepUnreadable(const Data& original, const std::string&) {
    return std::make_shared<UnreadCard>(original);
}

struct Token {
    static void Describe(Type<Token>&) {}
};

struct Shelf {
    static void Describe(Type<Shelf>& type) {
        type.Optional("cards", &Shelf::cards)
            .Optional("byMood", &Shelf::byMood)
            .Optional("counts", &Shelf::counts)
            .Optional("tokens", &Shelf::tokens)
            .Optional("weights", &Shelf::weights)
            .Optional("turn", &Shelf::turn)
            .Optional("frame", &Shelf::frame)
            .Optional("tint", &Shelf::tint)
            .KeepsUnknownMembers(&Shelf::unknown);
    }

    // An entry whose key or value cannot be read goes into unread instead of failing the whole
    // shelf. A plain OrderedMap does not do this: there, an unknown key is a fault, as
    // BadTextsAreRefused shows with the mood Sad.
    KeepingMap<int, std::shared_ptr<Card>> cards;
    KeepingMap<Mood, std::shared_ptr<Card>> byMood;
    KeepingMap<int, int> counts;
    std::vector<std::shared_ptr<Token>> tokens;
    OrderedMap<Mood, double> weights;
    std::optional<Quat> turn;
    Rect frame;
    Color tint;
    UnknownMembers unknown;
};

TEST(JsonTest, ThePrintedTextIsTheWrittenTreesByteForByte) {
    // What a newer program may have written: unknown members, classes and keys, and records shared or not.
    auto shelf = Json::Read<Shelf>(R"({"first":1,
        "cards":[{"Key":1,"Value":{"glow":[1,{"a":null}],"title":"tab\there","$id":"5"}},
                 {"Key":"two","Value":null},
                 {"Key":2,"Value":{"title":"holo","$type":"Shelf.Hologram","$id":"6"}},
                 {"Key":3,"Value":{"$ref":"5"}},
                 {"Key":4,"Value":{"$ref":"6"}},
                 {"Key":5,"Value":{"next":{"title":"inner","at":{"x":1e-7,"y":-0.0,"z":3e38}},"late":true}}],
        "byMood":{"Sleepy":{"title":"z"},"Wild":{"title":"w"},"Calm":null},
        "counts":[{"Key":1,"Value":"one"},{"Key":2,"Value":2},{"Key":3,"Value":"three"}],
        "weights":{"Glad":1.5},
        "middle":{"deep":[[],{}]},
        "tint":{"r":0.5,"g":0.25,"b":1,"a":1},
        "last":"\u00e9"})");
    // The key "two" is no int, "Sleepy" is no Mood, and two counts hold a text where an int
    // belongs. The hologram is not among them: KeepUnreadable turned it into an UnreadCard, which
    // is an entry like the others.
    ASSERT_EQ(shelf.cards.unread.size(), 1u);
    ASSERT_EQ(shelf.byMood.unread.size(), 1u);
    ASSERT_EQ(shelf.counts.unread.size(), 2u);
    // Then some of it changes, as in play.
    shelf.counts[3] = 30;
    // JSON has no infinity; the expected text below has 0.0 in its place.
    shelf.weights[Mood::Wild] = std::numeric_limits<double>::infinity();
    shelf.weights[Mood::Calm] = 1.0 / 3;
    shelf.turn = Quat(1, 0, 0, 0);
    shelf.frame = {{-1, -2}, {3.25f, 4}};
    const auto token = std::make_shared<Token>();
    // The first and the last are one token and share the "$id" 4; the one between is used once and
    // gets no id.
    shelf.tokens = {token, std::make_shared<Token>(), token};
    // Key 6 shares a card that is printed earlier, inside key 5. An "$id" is written at the end of
    // its record, so the inner card gets 2 and the outer one 3, and keys 6 and 7 refer back to
    // these.
    shelf.cards[6] = shelf.cards.at(5)->next;
    shelf.cards[7] = shelf.cards.at(5);

    for (const Json::Layout layout : {Json::Layout::Compact, Json::Layout::Indented}) {
        const std::string printed = Json::WriteValue(shelf, layout);
        EXPECT_EQ(printed, Json::Write(Encode(shelf), layout));
        EXPECT_EQ(Json::WriteValue(Json::Read<Shelf>(printed), layout), printed);
    }
    const std::string compact = Json::WriteValue(shelf);
    // These pieces are spelt out because two ways of printing could agree and both be wrong. The
    // count of key 3 matters here: the value set in play replaces the unread "three", which is not
    // printed beside it.
    for (const char* part : {R"({"first":1,"cards":[{"Key":1,"Value":{"glow":[1,{"a":null}],"title":"tab\there","at":)",
                             R"({"Key":"two","Value":null})", R"("$type":"Shelf.Hologram","$id":"1"})",
                             R"({"Key":3,"Value":{"$ref":"0"}})", R"("next":null,"$id":"2"},"late":true,"$id":"3"})",
                             R"("tokens":[{"$id":"4"},{},{"$ref":"4"}])", R"("Sleepy":{"title":"z"})",
                             R"({"Key":2,"Value":2},{"Key":3,"Value":30}])",
                             R"("weights":{"Glad":1.5,"Wild":0.0,"Calm":0.3333333333333333})",
                             R"("middle":{"deep":[[],{}]},"turn")", R"("last":"é"})"})
        EXPECT_TRUE(ContainsText(compact, part)) << part << "\n" << compact;
}

/// What reading straight from the text gives, where it does, and what `Json::Read` gives, beside the tree's reading.
void ExpectTheTreesReading(const std::string& text, bool mustBeStraight) {
    const std::string fromTree = ExpectTheStraightReadingIsTheTrees<Shelf>(text, mustBeStraight);
    std::string read;
    try {
        read = Json::WriteValue(Json::Read<Shelf>(text));
    } catch (const Failure& failure) {
        read = failure.what();
    }
    EXPECT_EQ(read, fromTree) << text;
}

TEST(JsonTest, ReadingStraightFromTheTextGivesWhatTheTreeGives) {
    auto shelf = Json::Read<Shelf>(R"({"first":1,"cards":[{"Key":1,"Value":{"glow":[1],"title":"a","$id":"5"}},
        {"Key":2,"Value":{"title":"b","at":{"x":1e-7,"y":-0.0,"z":3e38},"next":{"title":"c","late":true}}}],
        "byMood":{"Wild":{"title":"w"},"Calm":null},"counts":[{"Key":1,"Value":-7}],"weights":{"Glad":0.1},
        "turn":{"x":0,"y":0,"z":0,"w":1},"frame":[1,2,3.5,4],"tint":{"r":0.5,"g":0.25,"b":1,"a":1},"last":"\u00e9"})");
    shelf.cards[3] = shelf.cards.at(1);
    // Key 4 refers to a card that lies inside key 2, so the reader must remember records at every
    // depth, not just those directly in the map.
    shelf.cards[4] = shelf.cards.at(2)->next;
    const auto token = std::make_shared<Token>();
    shelf.tokens = {token, nullptr, token};
    for (const Json::Layout layout : {Json::Layout::Compact, Json::Layout::Indented})
        ExpectTheTreesReading(Json::WriteValue(shelf, layout), true);
    ExpectTheTreesReading("\xEF\xBB\xBF {\"cards\":[] , \"tokens\" : [ {} ] }\n", true);

    // Texts that this program does not write, and faults: they may go through the tree, but never read otherwise.
    for (const char* text : {
             R"({"tint":{"r":1},"cards":[{"Key":1,"Value":{"title":"a"}}]})",
             R"({"counts":[{"Key":1,"Value":1}],"counts":[{"Key":2,"Value":2}]})",
             R"({"tint":{"g":0.5,"r":1}})",
             R"({"tint":{"r":1,"r":2}})",
             R"({"tint":{"r":1,"q":[],"b":2}})",
             R"({"turn":{"x":1,"y":2,"z":3,"w":4,"v":5}})",
             R"({"turn":{"w":1}})",
             R"({"cards":[{"Value":{"title":"a"},"Key":1}]})",
             R"({"cards":[{"Key":1}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a"},"Extra":0}]})",
             R"({"cards":{"1":{"title":"a"}}})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","\u0024id":"3"}},{"Key":2,"Value":{"$ref":"3"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$id":"3","$id":"4"}},{"Key":2,"Value":{"$ref":"4"}}]})",
             R"({"cards":[{"Key":1,"Value":{"$ref":"9"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$id":"1"}},{"Key":2,"Value":{"title":"b","$ref":"1"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$type":"Shelf.Card","$type":"Shelf.Hologram"}}]})",
             R"({"cards":[{"Key":1,"Value":{"next":{"$ref":"1"},"$id":"1"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$type":"Shelf.Hologram"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$type":"Shelf.Card"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$type":7}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","$id":"1"}},{"Key":2,"Value":{"$ref":"1","x":"\q"}}]})",
             R"({"cards":[{"Key":1,"Value":{"x":1,"title":"a","y":[1],"at":{"x":1},"z":null,"$w":0}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":"a","title":"b"}}]})",
             R"({"cards":[{"Key":1,"Value":{"at":{"x":1},"title":"b"}}]})",
             R"({"cards":[{"Key":1,"Value":{"title":7}}],"counts":[{"Key":1,"Value":"x"}]})",
             R"({"cards":[{"Key":1,"Value":[]}],"byMood":{"Sad":{}}})",
             R"({"cards":null,"tokens":null,"turn":null,"tint":null,"weights":null})",
             R"({"frame":[1,2,3]})",
             R"({"tokens":{},"weights":[]})",
             R"({"counts":[{"Key":1.0,"Value":2.5}]})",
             R"({"weights":{"Glad":-0.0,"Wild":123456789012345678901234,"Calm":1e-400}})",
             R"({"weights":{"Glad":1e400}})",
             R"({"t\u0069nt":{"r":1},"\u0074urn":null})",
             R"({"last":"\xff"})",
             R"({"tint":{"r":1}} x)",
             R"({"cards":[})",
             R"({"tokens":[{},]})",
             "null",
             "[]",
         })
        ExpectTheTreesReading(text, false);
    // Deeper than the 256 levels that the reader takes, and inside a member that the shelf does
    // not know: passing over such a member must obey the same limit.
    ExpectTheTreesReading(R"({"middle":)" + std::string(300, '[') + std::string(300, ']') + "}", false);
}

/// A record with something of every kind that a record may hold.
struct Sticker {
    static void Describe(Type<Sticker>& type) {
        type.Optional("label", &Sticker::label)
            .Optional("at", &Sticker::at)
            .Optional("marks", &Sticker::marks)
            .Optional("mood", &Sticker::mood)
            .Optional("next", &Sticker::next)
            .Optional("other", &Sticker::other)
            .KeepsUnknownMembers(&Sticker::unknown);
    }

    std::string label;
    Vec3 at{0};
    std::vector<int> marks;
    Mood mood = Mood::Glad;
    std::shared_ptr<Sticker> next, other;
    UnknownMembers unknown;
};

// The member loose is described before pages and so printed first: a sticker in it that also lies
// in a page has its full text there and leaves only a reference in the page.
struct Album {
    static void Describe(Type<Album>& type) { type.Optional("loose", &Album::loose).Optional("pages", &Album::pages); }

    std::vector<std::shared_ptr<Sticker>> loose;
    KeepingMap<int, std::shared_ptr<Sticker>> pages;
};

TEST(JsonTest, APrintThatReusesTheLastOnesTextsIsAFreshPrint) {
    auto album = Json::Read<Album>(R"({"pages":[
        {"Key":1,"Value":{"label":"one","at":{"x":1,"y":2,"z":3},"marks":[1,2],"next":{"label":"inner"}}},
        {"Key":2,"Value":{"label":"two","shine":[1,{"a":null}],"next":{"label":"twin"},"other":{"label":"twin"}}},
        {"Key":3,"Value":{"label":"three","next":{"label":"deep","next":{"label":"deeper"}}}},
        {"Key":4,"Value":{"label":"four"}},
        {"Key":"five","Value":{"label":"kept"}},
        {"Key":6,"Value":{"label":"six","mood":"Wild"}}]})");
    PrintedRecords reuse;
    const std::string first = Json::WriteValue(album, reuse);
    ASSERT_EQ(first, Json::WriteValue(album));
    // These are the readable pages 1, 2, 3, 4 and 6. The entry under "five" went to unread, and
    // records inside a page do not count by themselves.
    EXPECT_EQ(reuse.Size(), 5u);
    EXPECT_EQ(Json::WriteValue(album, reuse), first);

    const auto page = [&](int key) { return album.pages.at(key); };
    // The changes build on one another, so their order matters. Some alter the text of a record
    // that is itself untouched: once page 4 refers to page 1, page 1 needs an "$id", and once page
    // 4 is erased it must lose it again. A kept text must not be used as it stands in such cases,
    // nor where ids given out earlier have shifted the numbers in it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a number", [&] { page(1)->at.y = 2.5f; }},
        {"zero's sign", [&] { page(1)->at.z = -0.f; }},
        {"a text", [&] { page(4)->label = "fo\"ur\n"; }},
        {"a list", [&] { page(1)->marks.push_back(3); }},
        {"an enumeration", [&] { page(6)->mood = Mood(5); }},
        {"a record within", [&] { page(3)->next->next->label = "deepest"; }},
        {"a record within that goes", [&] { page(3)->next->next = nullptr; }},
        {"a member that only a newer program knows", [&] { page(2)->unknown.Clear(); }},
        {"a reference to a record before", [&] { page(4)->next = page(1); }},
        {"a reference within", [&] { page(2)->other = page(2)->next; }},
        {"a record within that is printed before", [&] { album.loose = {page(3)->next}; }},
        {"a record within that is printed after", [&] { album.pages[7] = page(1)->next; }},
        {"an equal copy", [&] { album.pages[6] = std::make_shared<Sticker>(*page(6)); }},
        {"a record that goes", [&] { album.pages.erase(4); }},
        {"two records that change places", [&] { std::swap(album.pages[1], album.pages[2]); }},
        {"a record that moves",
         [&] {
             album.pages[8] = page(6);
             album.pages.erase(6);
         }},
        {"no change", [] {}},
    };
    for (const auto& [change, make] : changes) {
        make();
        const std::string fresh = Json::WriteValue(album);
        // The first print starts from texts kept before the change, the second from those that the
        // first has just renewed, so a stale text left behind would show in one of them.
        EXPECT_EQ(Json::WriteValue(album, reuse), fresh) << change;
        EXPECT_EQ(Json::WriteValue(album, reuse), fresh) << change;
    }
}

TEST(JsonTest, ARecordReadAsTheClassOfTheOneBeforeIsWhatItsTreeGives) {
    const auto notes = [](std::initializer_list<std::string> values) {
        std::string text = R"({"notes":[)";
        for (int key = 0; const std::string& value : values)
            text += fmt::format(R"({}{{"Key":{},"Value":{}}})", key == 0 ? "" : ",", key, value), ++key;
        return text + "]}";
    };
    constexpr const char* Plain = R"({"text":"a","next":null})";
    // The "$type" stands last, as the printer writes it, so a reader going straight through has
    // met all the members before it learns the class. It takes the class of the record before as a
    // guess, and has to undo its reading when the guess proves wrong.
    constexpr const char* Pinned = R"({"at":{"x":1.5,"y":2.0},"text":"p","next":null,"$type":"Board.Pinned"})";
    // Runs of one class, a change of class each way, and records within records of the other class.
    for (const std::string& text : {
             notes({Plain, Plain, Pinned, Pinned, Plain, Pinned}),
             notes({Pinned, R"({"text":"b","next":)" + std::string(Pinned) + "}", Plain}),
             // Read as a pinned note, this one's "at" is no place; as a plain one, it is nothing that it keeps.
             notes({Pinned, R"({"at":"here","text":"c","next":null})"}),
             notes({Plain, R"({"text":"d","next":{"text":"e","$type":"Board.Pinned"},"$type":"Board.Pinned"})"}),
             // Classes that alternate, told apart by their first members, and records of both classes that start
             // alike, or with a name spelt with escapes.
             notes({Plain, Pinned, Plain, Pinned, R"({"text":"i","$type":"Board.Pinned"})", Plain,
                    R"({"text":"j","$type":"Board.Pinned"})", R"({"\u0074ext":"k"})", Pinned}),
         })
        ExpectTheStraightReadingIsTheTrees<Board>(text, true);
    for (const std::string& text : {
             // Read as the wrong class, a record within is filed by its "$id".
             notes(
                 {Plain, R"({"at":{"x":1},"next":{"text":"f","$id":"0"},"$type":"Board.Pinned"})", R"({"$ref":"0"})"}),
             notes({Pinned, R"({"text":"g","$type":"Board.Unknown"})"}),
             notes({Plain, R"({"text":"h","$ref":"0"})"}),
             notes({Pinned, R"({"at":{"x":1},"text":"\q","$type":"Board.Pinned"})"}),
         })
        ExpectTheStraightReadingIsTheTrees<Board>(text, false);

    // A fault deep in records read as guesses is found once, not once for every guess that it undoes.
    std::string chain = R"({"text":"deep","next":7})";
    // Each round wraps the text in one more note, so the 7 that is no note ends up 100 deep. If
    // every level were read twice, once as a guess and once again, that would make 2 to the power
    // of 100 readings.
    for (int depth = 0; depth < 100; ++depth) chain = fmt::format(R"({{"text":"{}","next":{}}})", depth, chain);
    ExpectTheStraightReadingIsTheTrees<Board>(notes({Plain, chain}), false);
}

TEST(JsonTest, BadTextsAreRefused) {
    const auto withNote = [](const char* note) { return fmt::format(R"({{"notes":[{{"Key":1,"Value":{}}}]}})", note); };
    // In turn: an unclosed list, nesting that must end at the limit rather than exhaust the stack,
    // a mood that does not exist, a number spelt as a text, a class that is no Note, a reference
    // to the record it stands in, and a number in place of a record.
    for (const std::string& text :
         {std::string(R"({"notes":[)"), std::string(100'000, '['), std::string(R"({"moods":{"Sad":1}})"),
          std::string(R"({"moods":{"Calm":"1"}})"), withNote(R"({"$type":"BoxCollider"})"),
          withNote(R"({"$id":"0","next":{"$ref":"0"}})"), withNote("4")})
        EXPECT_THROW(Json::Read<Board>(text), Failure) << text.substr(0, 60);
}

TEST(JsonTest, TextsAndNumbersReadAsTheyAreSpelt) {
    // Characters come both as escapes and as raw bytes in one text. The escapes ud83d and ude00
    // are a surrogate pair and make a single character of four bytes, since its number does not
    // fit into one escape.
    const Data read = Json::Parse(
        "\xEF\xBB\xBF { \"a\\\"\\\\\\/\\b\\f\\n\\r\\t\" : \"\\u00e9\\u4e2d\\ud83d\\ude00\xC3\xA9\xF0\x9F\x98\x80\" ,"
        "\"n\":[0,-0,-12,9223372036854775807,18446744073709551615,1.5,-2e3,1E-400,true,false,null,{},[]]}\n");
    const Data& text = read["a\"\\/\b\f\n\r\t"];
    EXPECT_EQ(text.AsText(), "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3\xA9\xF0\x9F\x98\x80");
    const Data& numbers = read["n"];
    ASSERT_EQ(numbers.Size(), 13);
    EXPECT_EQ(numbers[2].GetKind(), Data::Kind::Integer);
    EXPECT_EQ(numbers[2].AsLong(), -12);
    EXPECT_EQ(numbers[3].AsLong(), INT64_MAX);
    // The entry before it is the largest that stays an integer; a whole number above that becomes
    // a double and is rounded.
    EXPECT_EQ(numbers[4].GetKind(), Data::Kind::Double);
    EXPECT_DOUBLE_EQ(numbers[4].AsDouble(), 18446744073709551615.0);
    EXPECT_EQ(numbers[5].GetKind(), Data::Kind::Double);
    EXPECT_EQ(numbers[6].AsDouble(), -2000);
    // Too small for a double, so it becomes 0; a number that is too large, such as 1e999, is
    // refused instead.
    EXPECT_EQ(numbers[7].AsDouble(), 0);
    EXPECT_TRUE(numbers[8].AsBool());
    EXPECT_TRUE(numbers[10].IsNull());
    EXPECT_TRUE(numbers[11].IsMap());
    EXPECT_TRUE(numbers[12].IsList());
}

// The printer and the reader take short cuts for whole numbers, short decimals and plain texts, which must give
// what the general conversions give: the save file's bytes and values depend on them.
TEST(JsonTest, ShortCutsSpellAndReadAsTheGeneralConversions) {
    // The general conversion gives the shortest text that reads back the same, and may choose the
    // exponent: 100000 becomes 1e+05, while 100001 stays as it is and gets .0, so that it reads as
    // a double and not as an integer.
    const auto general = [](auto number) {
        char digits[40];
        std::string text(digits, std::to_chars(digits, std::end(digits), number).ptr);
        return text.find_first_of(".e") == text.npos ? text + ".0" : text;
    };
    const auto printed = [](const Data& data) { return Json::Write(data); };
    // The range reaches just past 100000 on both sides, where the exponent first becomes the
    // shorter spelling, so a short cut for whole numbers must know when to stop.
    for (int whole = -100'001; whole <= 100'001; ++whole) {
        ASSERT_EQ(printed(float(whole)), general(float(whole))) << whole;
        ASSERT_EQ(printed(double(whole) * 4), general(double(whole) * 4)) << whole;
    }
    for (const double odd : {-0.0, 1e5, 1e6, 123456.0, 0.5, -2.25, 1e-7, 3e38})
        EXPECT_EQ(printed(odd), general(odd)) << odd;
    EXPECT_EQ(printed(-0.0f), "-0.0");

    std::mt19937 random(7);
    for (int i = 0; i < 20'000; ++i) {
        const auto bits = random();
        // Any 32 bits can come out, infinities and NaN among them, which JSON cannot spell; 0.5
        // takes their place below.
        const float single = std::bit_cast<float>(std::uint32_t(bits));
        const double decimal =
            double(std::int64_t(random() % 2'000'000'000) - 1'000'000'000) / std::pow(10.0, double(random() % 18));
        // Three spellings: the shortest for the float, the shortest for the decimal, and a fixed
        // one with 0 to 16 decimals. With 0 decimals the last has no point and goes the way of
        // whole numbers.
        for (const std::string& text : {std::isfinite(single) ? general(single) : "0.5", general(decimal),
                                        fmt::format("{:.{}f}", decimal, random() % 17)}) {
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const double read = Json::Parse(text).AsDouble();
            // A whole number is read as an integer, whose zero has no sign.
            if (text.find_first_of(".e") == text.npos)
                ASSERT_EQ(read, expected) << text;
            else
                ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << text;
        }
    }

    // The special character stands once at each place of 18, so a scan by blocks of 8 or 16 would
    // meet it at every place of a block and in the rest. 0x01 must be escaped, 0x7f must not.
    for (const auto& [special, escaped] : std::initializer_list<std::pair<char, std::string_view>>{
             {'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'\x7f', "\x7f"}, {'\x01', "\\u0001"}})
        for (size_t at = 0; at < 18; ++at) {
            std::string text(18, 'a');
            text[at] = special;
            const std::string spelt = printed(text);
            EXPECT_EQ(spelt, fmt::format("\"{}{}{}\"", text.substr(0, at), escaped, text.substr(at + 1))) << at;
            EXPECT_EQ(Json::Parse(spelt).AsText(), text) << at;
        }
    EXPECT_EQ(printed("caf\xC3\xA9 au lait, tr\xC3\xA8s bien"), "\"caf\xC3\xA9 au lait, tr\xC3\xA8s bien\"");
}

TEST(JsonTest, MapsAreEqualInAnyOrderAndWithAKeyTwice) {
    // Different keys may change places, but under the same key the order counts: 1 and then
    // "other" is not "other" and then 1. An integer equals a double of the same value, as 2 and
    // 2.0 below.
    const Data twice = Json::Parse(R"({"id":1,"at":[1,2],"id":"other"})");
    EXPECT_EQ(twice, Json::Parse(R"({"id":1,"at":[1,2],"id":"other"})"));
    EXPECT_EQ(twice, Json::Parse(R"({"at":[1,2.0],"id":1,"id":"other"})"));
    for (const char* unlike : {R"({"id":"other","at":[1,2],"id":1})", R"({"id":1,"at":[1,2],"id":1})",
                               R"({"id":1,"at":[2,1],"id":"other"})", R"({"id":1,"at":[1,2],"ids":"other"})"})
        EXPECT_NE(twice, Json::Parse(unlike)) << unlike;
}

TEST(JsonTest, MalformedTextsAreRefused) {
    // The later ones are faults of encoding: halves of a surrogate pair without their partner, a
    // raw tab, and bytes that are no UTF-8, namely an overlong form, an encoded surrogate, a
    // number beyond U+10FFFF, a character cut short and a continuation byte alone.
    for (const std::string_view text : {"",
                                        " ",
                                        "{",
                                        "[1,]",
                                        "{\"a\":1,}",
                                        "{a:1}",
                                        "{\"a\" 1}",
                                        "[1] 2",
                                        "01",
                                        "1.",
                                        "-",
                                        "+1",
                                        ".5",
                                        "1e",
                                        "1e999",
                                        "tru",
                                        "nul",
                                        "\"open",
                                        "\"\\x\"",
                                        "\"\\u12\"",
                                        "\"\\ud800\"",
                                        "\"\\ude00\"",
                                        "\"\\ud800\\u0041\"",
                                        "\"tab\there\"",
                                        "\"\xC0\xAF\"",
                                        "\"\xED\xA0\x80\"",
                                        "\"\xF4\x90\x80\x80\"",
                                        "\"\xE4\xB8\"",
                                        "\"\x80\""})
        EXPECT_FALSE(Json::TryParse(text)) << text;
    // Exactly 256 levels are read and one more is refused, so the nesting of a text cannot use up
    // the stack.
    EXPECT_TRUE(Json::TryParse(std::string(256, '[') + std::string(256, ']')));
    EXPECT_FALSE(Json::TryParse(std::string(257, '[') + std::string(257, ']')));
}

class Bell : public Component {
public:
    static void Describe(Type<Bell>& type) {
        type.Base<Component>()
            .Required("clapper", &Bell::clapper)
            .Optional("pitch", &Bell::pitch)
            .Action("Tune", &Bell::Tune)
            .Raises("OnRung", &Bell::OnRung);
    }
    void Tune(float by) { pitch += by; }

    Ref<Collider> clapper;
    float pitch = 1;
    Event<Ref<Bell>> OnRung;
};

using TemplateTest = EngineTest;

// With height 4, Big stands at y = (4 + 2) / 2 = 3. The null flag leaves out the child that
// depends on it, and given as a pitch it leaves the default of 1. That pitch stands beside Bell,
// not inside it, and still has to be accepted.
TEST_F(TemplateTest, ParametersReferencesAndWiring) {
    const auto tower = Make(R"(
params: {height: 4, flag: null}
children:
  Flag: {if: $flag}
  Big:
    at: [0, = ($height + 2) / 2]
    Bell: {}
    pitch: $flag
    on: {OnRung: [Shelf/*.Tune(2), subject.Tune(10), Clapper.SetActive(false)]}
    children: {Clapper: {CircleCollider: {}}}
  Shelf:
    children: {Small: {Bell: {pitch: $height}, CircleCollider: {}}})");
    const auto big = tower->FindChild("Big")->Get<Bell>(), small = tower->FindChild("Shelf/Small")->Get<Bell>();
    EXPECT_FALSE(tower->FindChild("Flag"));
    EXPECT_EQ(big->Self()->Position().y, 3);
    // The template names no clapper: the reference finds the collider on the object itself, and
    // for Big, which has none, the one on its child.
    EXPECT_EQ(small->clapper->Self(), small->Self());

    big->OnRung.Raise(big);
    EXPECT_EQ(small->pitch, 6);
    EXPECT_EQ(big->pitch, 11);
    EXPECT_FALSE(big->clapper->IsActiveAndEnabled());
}

TEST_F(TemplateTest, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Gong: {}", "unknown component 'Gong'"},
        {"Bell: {}", "Bell needs 'clapper'"},
        {"CircleCollider: {size: 1}", "CircleCollider has no field 'size'"},
        {"CircleCollider: {radius: big}", "'radius' must be a number"},
        {"colour: red", "'colour' is no parameter"},
        {"from: nothing", "unknown template 'nothing'"},
        {"picture: ui#nothing", "nothing"},
        {"scale: $size", "unknown parameter 'size'"},
        {"on: {OnRung: Ring}", "has no event 'OnRung'"},
        {"name: Twice", "given twice"},
        {"scale: ]", ""}};
    for (const auto& [line, complaint] : cases) {
        try {
            Template::Parse(fmt::format("name: Thing\n{}", line), "tower.yaml").Instantiate();
            ADD_FAILURE() << line;
        } catch (const Failure& failure) {
            EXPECT_TRUE(std::string_view(failure.what()).starts_with("tower.yaml:2: ")) << failure.what();
            EXPECT_TRUE(ContainsText(failure.what(), complaint)) << failure.what();
        }
    }
    // A template that fails must not leave its object behind half made.
    EXPECT_FALSE(Object::Find("Thing"));
}

} // namespace
