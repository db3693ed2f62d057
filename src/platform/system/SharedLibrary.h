#pragma once

#include <string>

/// A system library that is loaded when it is first needed instead of with the program, because
/// loading all that it depends on would slow every start. It stays loaded. Throws when it is missing.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& fileName);

    void* Find(const char* function) const;

private:
    void* handle;
};

/// Declares a member that has the name and type of a library's function, and calls it.
// The name is a declarator and an operand of decltype, never an expression to put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define LIBRARY_FUNCTION(library, name)                                                                                \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.Find(#name))
// NOLINTEND(bugprone-macro-parentheses)
