/*
 * Works out a sum by recursive descent: Sum calls Product, Product calls Factor, and Factor
 * returns to Sum for brackets, which makes * and / bind tighter. All of them eat from one shared
 * `rest`. A fault sets a flag instead of stopping, and text left over at the end counts as a fault
 * too.
 */
#include "engine/assets/Arithmetic.h"

#include "engine/base/Strings.h"

#include <charconv>

namespace {

struct Calculator {
    std::string_view rest;
    bool isWellFormed = true;

    bool Take(char symbol) {
        // Trims even when the symbol doesn't match, so spaces after the last number are gone
        // before the check for leftovers.
        rest = Trim(rest);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    double Factor() {
        if (Take('-')) return -Factor();
        double value = 0;
        if (Take('(')) {
            value = Sum();
            isWellFormed &= Take(')');
            return value;
        }
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        isWellFormed &= error == std::errc{};
        rest.remove_prefix(size_t(end - rest.data()));
        return value;
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    double Sum() {
        // Looping rather than recursing keeps the order left to right: 8 - 2 - 1 is 5, not 7.
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }
};

} // namespace

double EvaluateArithmetic(std::string_view text, Origin origin) {
    Calculator calculator{text};
    const double value = calculator.Sum();
    if (!calculator.isWellFormed || !calculator.rest.empty()) origin.Reject(fmt::format("cannot work out '{}'", text));
    return value;
}
