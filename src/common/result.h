#pragma once

#include <string_view>
#include <utility>
#include <variant>

namespace kobrix {

// A step that could not be carried out. The message is the text the user
// sees in the message box, exactly as the screen shows it.
struct Failure {
    std::string_view message;
    friend bool operator==(const Failure&, const Failure&) = default;
};

// The messages shared by every screen for the cases no screen checks itself.
inline constexpr std::string_view kTooLarge = "THE RESULT IS TOO LARGE";
inline constexpr std::string_view kNotANumber = "YOU MUST ENTER A VALID NUMBER";
inline constexpr std::string_view kAngleTooLarge = "AN ANGLE MUST BE LESS THAN 90 DEGREES";
inline constexpr std::string_view kNoPrinter = "NO PRINTER IS AVAILABLE";

// A value or the failure that stopped it. Calculations return these so that a
// handler can check every step before it writes anything to its screen.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Result(Failure failure) : state_(failure) {}   // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    Failure failure() const { return ok() ? Failure{} : std::get<Failure>(state_); }

private:
    std::variant<T, Failure> state_;
};

}  // namespace kobrix

// Assigns the value of a Result expression to a new local, or returns its
// failure from the enclosing function (which must return a Result too).
#define KOBRIX_CONCAT_INNER(a, b) a##b
#define KOBRIX_CONCAT(a, b) KOBRIX_CONCAT_INNER(a, b)
#define KOBRIX_TRY(decl, expr) KOBRIX_TRY_IMPL(KOBRIX_CONCAT(kobrixTry_, __LINE__), decl, expr)
#define KOBRIX_TRY_IMPL(tmp, decl, expr) \
    auto tmp = (expr);                   \
    if (!tmp.ok()) return tmp.failure(); \
    decl = std::move(tmp).value()
