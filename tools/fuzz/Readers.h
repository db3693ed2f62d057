#pragma once

#include "engine/Prelude.h"

/// The parts of the game that read what comes from outside it, each set up to be fed one input after another as the
/// game would meet them. For the fuzzer, and for the tests that replay what it found.
namespace Readers {

class Reader : public Tracked {
public:
    ~Reader() override = default;

    /// What to start mutating from: the game's own files of that kind.
    virtual std::vector<std::string> Seeds() = 0;
    /// Throws what the reader lets escape.
    virtual void Feed(const std::string& input) = 0;

    /// The errors logged since the last call, but for those with which the reader means to answer bad input.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

protected:
    /// Call in each run that the reader starts.
    void Listen();
    /// Errors that contain this text are the reader's own report of a bad input.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }

private:
    void Note(LogLevel level, const std::string& message);

    std::vector<std::string> errors;
    std::vector<std::string> allowed;
};

/// "save", "save-in-game", "preferences", "language", "backend" and "page".
const std::vector<std::string>& Names();
/// Works in `folder`, which must exist. Throws for an unknown name.
std::unique_ptr<Reader> Start(std::string_view name, const std::string& folder);

} // namespace Readers
