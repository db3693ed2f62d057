#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

class Component;

/// Catches an override that forgets to call its base's version of a hook, which would otherwise go unnoticed: the
/// base's version calls `Reached`, and whoever calls the hook wraps the call in `Expect`. A class that never reached
/// the base is logged as an error, once a run for each class and hook, and an unexpected error fails any test.
class BaseCalls {
public:
    void Reached(int hook) { reached |= Bit(hook); }

    template <class F> decltype(auto) Expect(const Component& self, int hook, std::string_view hookName, F&& call) {
        const std::uint32_t before = reached;
        reached &= ~Bit(hook);
        struct Check {
            BaseCalls& calls;
            const Component& self;
            int hook;
            std::string_view hookName;
            std::uint32_t before;
            ~Check() {
                if (!(calls.reached & Bit(hook)) && std::uncaught_exceptions() == 0) Report(self, hookName);
                calls.reached |= before & Bit(hook);
            }
        } check{*this, self, hook, hookName, before};
        return call();
    }

private:
    static constexpr std::uint32_t Bit(int hook) { return std::uint32_t{1} << hook; }
    static void Report(const Component& self, std::string_view hookName);

    std::uint32_t reached = 0;
};
