// Must not compile for Android: its C++ library has no from_chars for double.
// expect: from_chars
#include <charconv>

double parse(const char* text, const char* end) {
    double value = 0;
    std::from_chars(text, end, value);
    return value;
}
