// Feeds one of the game's readers of outside input with mutations of good inputs, for a while, and keeps what makes
// it fail: an exception that escapes, or an error logged. A crash leaves its input in <keep>/<reader>-current.
//   oddmere-fuzz READER [--seconds N] [--seed N] [--keep DIR] [--once] [SEED-FILE...]
#include "app/GameOptions.h"
#include "fuzz/Readers.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

constexpr size_t LongestInput = 1 << 20;

/// Values that readers tend to trip over.
const std::vector<std::string_view> Tokens{
    "-1",        "0",         "2147483647", "2147483648", "-2147483649", "9223372036854775808",
    "1e309",     "-0.0",      "NaN",        "3.5",        "null",        "true",
    "\"\"",      "[]",        "{}",         "[[[[[[[[",   "\"\\u0000\"", "\"\\ud800\"",
    "\"$type\"", "\"S-\"",    "\"10000\"",  "%",          "%zz",         "%00",
    "?",         "&",         "=",          "#",          "\\",          "\"",
    "msgid \"",  "msgstr \"", "\n",         "\r",         "{0}",         "{}",
    "\xff"};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance(seed) {}

    std::string Mutate(std::string text, const std::vector<std::string>& pool) {
        for (int steps = 1 + Below(4); steps > 0; --steps) Step(text, pool);
        if (text.size() > LongestInput) text.resize(LongestInput);
        return text;
    }

    size_t Below(size_t limit) { return limit ? chance() % limit : 0; }

private:
    void Step(std::string& text, const std::vector<std::string>& pool) {
        const size_t at = Below(text.size() + 1);
        // Half of the steps keep a JSON text well formed, so that they reach past the parser.
        switch (Below(14)) {
        case 0:
            if (!text.empty()) text[std::min(at, text.size() - 1)] = char(Below(256));
            break;
        case 1: text.erase(at, 1 + Below(16)); break;
        case 2: text.insert(at, text.substr(Below(text.size() + 1), 1 + Below(64))); break;
        case 3: text.insert(at, Tokens[Below(Tokens.size())]); break;
        case 4: {
            const std::string& other = pool[Below(pool.size())];
            text.insert(at, other.substr(Below(other.size() + 1), 1 + Below(256)));
            break;
        }
        case 5: text.resize(at); break;
        case 6:
        case 7: ReplaceNumber(text, at); break;
        case 8:
        case 9: ReplaceQuoted(text, at, pool); break;
        default: ReplaceBracketed(text, at, pool); break;
        }
    }

    /// Where the bracket that opens at `start` is closed, counting those in between and skipping strings.
    static size_t Closing(const std::string& text, size_t start) {
        int depth = 0;
        bool inString = false;
        for (size_t i = start; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i;
            }
        }
        return std::string::npos;
    }

    /// A bracketed value at or after `at` becomes another one from the pool, or a copy of itself in its place twice.
    void ReplaceBracketed(std::string& text, size_t at, const std::vector<std::string>& pool) {
        const size_t start = text.find_first_of("{[", at);
        const size_t end = start == std::string::npos ? start : Closing(text, start);
        if (end == std::string::npos) return;
        const std::string& other = pool[Below(pool.size())];
        const size_t from = other.find_first_of("{[", Below(other.size()));
        const size_t to = from == std::string::npos ? from : Closing(other, from);
        if (to == std::string::npos) return;
        text.replace(start, end - start + 1, other.substr(from, to - from + 1));
    }

    /// The run of digits at or after `at` becomes one of the tokens.
    void ReplaceNumber(std::string& text, size_t at) {
        const size_t start = text.find_first_of("0123456789", at);
        if (start == std::string::npos) return;
        const size_t end = text.find_first_not_of("0123456789.", start);
        text.replace(start, end == std::string::npos ? std::string::npos : end - start, Tokens[Below(14)]);
    }

    /// The quoted text at or after `at` becomes another one from the pool, so that ids and names meet elsewhere.
    void ReplaceQuoted(std::string& text, size_t at, const std::vector<std::string>& pool) {
        const size_t start = text.find('"', at);
        const size_t end = start == std::string::npos ? start : text.find('"', start + 1);
        if (end == std::string::npos) return;
        const std::string& other = pool[Below(pool.size())];
        const size_t from = other.find('"', Below(other.size()));
        const size_t to = from == std::string::npos ? from : other.find('"', from + 1);
        if (to == std::string::npos) return;
        text.replace(start, end - start + 1, other.substr(from, to - from + 1));
    }

    std::mt19937_64 chance;
};

std::string Digest(std::string_view text) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(text));
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

/// An error's text with its numbers and ids taken out, so that one fault is kept once.
std::string Kind(std::string message) {
    std::string kind;
    for (const char c : message)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) kind += c;
    return kind.substr(0, 120);
}

int Fuzz(int argc, char** argv) {
    CLI::App app("Feeds one of the game's readers of outside input with mutated inputs.");
    std::string name;
    double seconds = 60;
    std::uint64_t seed = 1;
    std::string keep = "fuzz-findings";
    std::vector<std::string> seedFiles;
    bool once = false;
    app.add_option("reader", name, Join(Readers::Names(), ", "))->required();
    app.add_option("--seconds", seconds, "how long to go on");
    app.add_option("--seed", seed, "of the mutations");
    app.add_option("--keep", keep, "the folder for what fails");
    app.add_flag("--once", once, "feed each seed file as it is, and stop");
    app.add_option("seeds", seedFiles, "more inputs to start from")->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    std::filesystem::create_directories(keep);
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / fmt::format("oddmere-fuzz-{}-{}", name, getpid());
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const auto reader = Readers::Start(name, work.string());
    std::vector<std::string> pool = once ? std::vector<std::string>{} : reader->Seeds();
    for (const std::string& file : seedFiles) {
        std::ifstream stream(file, std::ios::binary);
        pool.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    (void)reader->TakeErrors();
    if (once) seconds = 0;
    if (pool.empty()) Fail("nothing to start from");

    Mutator mutator(seed);
    std::set<std::string> kinds;
    int inputs = 0, faults = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (size_t next = 0; once ? next < pool.size() : std::chrono::steady_clock::now() < end; ++next) {
        const std::string input = once ? pool[next] : mutator.Mutate(pool[mutator.Below(pool.size())], pool);
        Write(std::filesystem::path(keep) / (name + "-current"), input);
        ++inputs;
        std::vector<std::string> problems;
        try {
            reader->Feed(input);
        } catch (const std::exception& failure) {
            problems.push_back(std::string("escaped: ") + failure.what());
        }
        for (std::string& error : reader->TakeErrors()) problems.push_back(std::move(error));
        for (const std::string& problem : problems) {
            if (!kinds.insert(Kind(problem)).second) continue;
            ++faults;
            const std::string stem = fmt::format("{}-{}", name, Digest(input));
            Write(std::filesystem::path(keep) / (stem + ".input"), input);
            Write(std::filesystem::path(keep) / (stem + ".txt"), problem);
            fmt::print("{}: {}\n", stem, problem.substr(0, 300));
        }
        // Inputs that the reader takes without complaint are mutated further, a few of them at a time.
        if (!once && problems.empty() && mutator.Below(20) == 0 && pool.size() < 200) pool.push_back(input);
    }
    std::filesystem::remove(std::filesystem::path(keep) / (name + "-current"));
    std::filesystem::remove_all(work);
    fmt::print("{}: {} inputs, {} kinds of failure\n", name, inputs, faults);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere-fuzz", [&] { return Fuzz(argc, argv); });
}
