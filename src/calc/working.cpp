/*
 * Builds the readable account of a calculation as an ordered list of lines and hands it to an
 * observer. The formulas are text: callers compute the numbers themselves and pass them in, and
 * putInto swaps symbols for values without evaluating anything. Lines are appended in call order,
 * so a caller must record steps as it performs them. Result and entry lines also carry the bare
 * shown text, which results() picks out and nothingShown() withdraws. The observer is held per
 * thread, apart from any Working.
 */
#include "calc/working.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace kobrix {

namespace {

thread_local WorkingObserver* observer = nullptr;

constexpr std::string_view kStep = "  ";
constexpr std::string_view kUnder = "    = ";

// The cast matters because std::isalnum is undefined for negative char values, which UTF-8 bytes
// can be.
bool symbolLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

}  // namespace

Put::Put(std::string_view s, double v) : symbol(s), value(Working::number(v)) {}
Put::Put(std::string_view s, Fixed v) : symbol(s), value(v.text()) {}

// NaN is tested before the sign, since it compares false with 0 and would otherwise read as
// "infinity".
std::string Working::number(double value) {
    if (std::isfinite(value)) return showNumber(value);
    return std::isnan(value) ? "no number" : (value < 0 ? "minus infinity" : "infinity");
}

// With F = 212, "(F - 32) x 5 / 9" becomes "(212 - 32) x 5 / 9". Inserted values are not scanned
// again, so a value containing a symbol's name stays as it is.
std::string putInto(std::string_view rule, std::initializer_list<Put> values) {
    std::string out;
    std::size_t i = 0;
    while (i < rule.size()) {
        if (!symbolLetter(rule[i])) {
            out += rule[i++];
            continue;
        }
        // Points are taken into a word once it has begun, so "3.14159" is compared whole and a
        // symbol can't match part of it.
        std::size_t end = i;
        while (end < rule.size() && (symbolLetter(rule[end]) || rule[end] == '.')) ++end;
        const std::string_view word = rule.substr(i, end - i);
        const Put* match = nullptr;
        for (const Put& put : values) {
            // There is no break, so the last of several values given for the same symbol wins.
            if (put.symbol == word) match = &put;
        }
        out += match != nullptr ? std::string_view(match->value) : word;
        i = end;
    }
    return out;
}

// The pointers refer into lines_, so adding lines or calling nothingShown() can leave them
// dangling.
std::vector<const WorkingLine*> Working::results() const {
    std::vector<const WorkingLine*> out;
    for (const WorkingLine& line : lines_) {
        if (line.kind == WorkingLine::Kind::Result || line.kind == WorkingLine::Kind::Entry) out.push_back(&line);
    }
    return out;
}

void Working::add(WorkingLine::Kind kind, std::string text, std::string shown, std::int64_t row) {
    lines_.push_back({kind, std::move(text), std::move(shown), row});
}

void Working::title(std::string_view text) { add(WorkingLine::Kind::Title, std::string(text)); }

void Working::note(std::string_view text) { add(WorkingLine::Kind::Text, std::string(kStep) + std::string(text)); }

void Working::symbols(std::initializer_list<std::pair<std::string_view, std::string_view>> meanings) {
    for (const auto& [symbol, meaning] : meanings) {
        std::string line(kStep);
        line += symbol;
        // Meanings line up at column four: "N" gets three blanks, while a symbol of four or more
        // bytes gets one.
        line.append(symbol.size() < 4 ? 4 - symbol.size() : 1, ' ');
        line += meaning;
        add(WorkingLine::Kind::Text, std::move(line));
    }
}

void Working::rule(const Formula& formula) {
    add(WorkingLine::Kind::Text, std::string(kStep) + std::string(formula.symbol) + " = " + std::string(formula.rule));
}

void Working::read(std::string_view symbol, std::string_view field, std::string_view typed, double value) {
    std::string line(kStep);
    line += symbol;
    line += " = " + number(value) + "    read from " + std::string(field) + " \"" + std::string(typed) + "\"";
    add(WorkingLine::Kind::Text, std::move(line));
}

void Working::equals(std::string_view value) { add(WorkingLine::Kind::Text, std::string(kUnder) + std::string(value)); }

double Working::apply(const Formula& formula, std::initializer_list<Put> values, double held) {
    rule(formula);
    const std::string put = putInto(formula.rule, values);
    // A rule in which nothing was replaced is not written a second time.
    if (put != formula.rule) equals(put);
    equals(number(held));
    return held;
}

Result<Fixed> Working::applyKept(const Formula& formula, std::initializer_list<Put> values, double held) {
    rule(formula);
    const std::string put = putInto(formula.rule, values);
    if (put != formula.rule) equals(put);
    const Result<Fixed> value = toFixed(held);
    // Written on failure too, so the working shows the value that was too large before the caller
    // receives the failure.
    equals(keptText(held, value));
    return value;
}

Result<Fixed> Working::kept(double held) {
    const Result<Fixed> value = toFixed(held);
    // Compares the texts, not the doubles: 0.1 + 0.2 is written "0.3" both ways and adds no line.
    if (!value || value->text() != number(held)) equals(keptText(held, value));
    return value;
}

std::string Working::keptText(double held, const Result<Fixed>& kept) {
    const std::string raw = number(held);
    if (!kept) return raw + ", too large to keep to four decimals";
    if (kept->text() == raw) return raw;
    return raw + ", kept to four decimals: " + kept->text();
}

std::string Working::shows(std::string_view caption, std::string text) {
    std::string line(kStep);
    line += caption;
    line += " shows " + text;
    add(WorkingLine::Kind::Result, std::move(line), text);
    return text;
}

void Working::emptied(std::string_view caption) {
    // Still a Result line, with empty shown text, so results() includes the emptied control.
    add(WorkingLine::Kind::Result, std::string(kStep) + std::string(caption) + " is emptied", "");
}

void Working::entry(std::int64_t row, std::string_view lead, std::string_view text) {
    std::string line(kStep);
    line += lead;
    line += text;
    add(WorkingLine::Kind::Entry, std::move(line), std::string(text), row);
}

void Working::failed(std::string_view check, std::string_view message) {
    add(WorkingLine::Kind::Stop,
        std::string(kStep) + std::string(check) + "; message shown: \"" + std::string(message) + "\"");
}

void Working::nothingShown() {
    std::erase_if(lines_, [](const WorkingLine& line) {
        return line.kind == WorkingLine::Kind::Result || line.kind == WorkingLine::Kind::Entry;
    });
}

void Working::stopped(std::string_view message) {
    // A check that failed has said so already.
    if (!lines_.empty() && lines_.back().kind == WorkingLine::Kind::Stop) {
        const std::string_view last = lines_.back().text;
        // The size check keeps the subtraction below from wrapping. A Stop line already ending in
        // this message and its closing quote is enough; a different message gets its own line.
        if (last.size() > message.size() + 1 && last.ends_with('"') &&
            last.substr(last.size() - message.size() - 1, message.size()) == message) {
            return;
        }
    }
    add(WorkingLine::Kind::Stop,
        std::string(kStep) + "the press stops; message shown: \"" + std::string(message) + "\"");
}

// The returned observer lets a caller put the earlier one back when its own press is done; passing
// null turns reporting off for this thread.
WorkingObserver* observeWorkings(WorkingObserver* next) {
    WorkingObserver* before = observer;
    observer = next;
    return before;
}

void publishWorking(const Working& working) {
    if (observer != nullptr) observer->recorded(working);
}

}  // namespace kobrix
