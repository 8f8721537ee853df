#include "engine/assets/detail/NumberText.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Case-insensitive match of `word` at `at`; moves `at` past it.
bool takeWord(const std::string& t, std::size_t& at, const char* word) {
    std::size_t i = at;
    for (; *word; ++word, ++i) {
        if (i >= t.size() || std::tolower(static_cast<unsigned char>(t[i])) != *word)
            return false;
    }
    at = i;
    return true;
}

// "inf", "infinity", "nan" or "nan(chars)", case-insensitive, from `at` to the end.
bool parseSpecial(const std::string& t, std::size_t at, bool negative, double& out) {
    if (takeWord(t, at, "inf")) {
        takeWord(t, at, "inity");
        if (at != t.size())
            return false;
        out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (!takeWord(t, at, "nan"))
        return false;
    if (at < t.size() && t[at] == '(') {
        ++at;
        while (at < t.size() && (std::isalnum(static_cast<unsigned char>(t[at])) || t[at] == '_'))
            ++at;
        if (at >= t.size() || t[at] != ')')
            return false;
        ++at;
    }
    if (at != t.size())
        return false;
    out = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    return true;
}

// The decimal number from `at` to the end, split into its digits (no decimal
// mark) and a power of ten; false unless the whole rest is one number.
bool splitDecimal(const std::string& t, std::size_t at, std::string& digits, long& exponent, bool& nonzero) {
    std::size_t fractionDigits = 0;
    bool seenMark = false;
    for (; at < t.size() && (isDigit(t[at]) || (t[at] == '.' && !seenMark)); ++at) {
        if (t[at] == '.') {
            seenMark = true;
            continue;
        }
        digits += t[at];
        nonzero = nonzero || t[at] != '0';
        if (seenMark)
            ++fractionDigits;
    }
    if (digits.empty())
        return false;
    long written = 0;
    if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
        ++at;
        const bool negative = at < t.size() && t[at] == '-';
        if (at < t.size() && (t[at] == '-' || t[at] == '+'))
            ++at;
        if (at >= t.size())
            return false;
        for (; at < t.size() && isDigit(t[at]); ++at)
            written = std::min(written * 10 + (t[at] - '0'), 100000000L); // far past any double's range
        if (negative)
            written = -written;
    }
    exponent = written - static_cast<long>(fractionDigits);
    return at == t.size();
}

} // namespace

std::string trimmedText(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Trailing garbage makes the text not a number.
bool parseWholeInteger(const std::string& text, std::int64_t& out) {
    const std::string t = trimmedText(text);
    if (t.empty()) return false;
    const char* begin = t.c_str() + (t[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(begin, t.c_str() + t.size(), out);
    return result.ec == std::errc() && result.ptr == t.c_str() + t.size();
}

// The grammar and results of std::from_chars for double (which Android's C++
// library lacks): [-] digits [. digits] [e [+-] digits], or inf, infinity,
// nan, nan(...); no hex; a value beyond double's range, including one that
// would round to zero, is not a number. strtod sees only digits and an
// exponent, never a decimal mark, so the process locale cannot change the
// result; it rounds correctly, as from_chars does.
bool parseWholeReal(const std::string& text, double& out) {
    const std::string t = trimmedText(text);
    if (t.empty()) return false;
    std::size_t at = t[0] == '+' ? 1 : 0;
    const bool negative = at < t.size() && t[at] == '-';
    if (negative) ++at;
    if (at < t.size() && !isDigit(t[at]) && t[at] != '.') return parseSpecial(t, at, negative, out);
    std::string digits;
    long exponent = 0;
    bool nonzero = false;
    if (!splitDecimal(t, at, digits, exponent, nonzero)) return false;
    const std::string plain = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    const double value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value) || (value == 0.0 && nonzero)) return false;
    out = value;
    return true;
}

} // namespace engine::detail
