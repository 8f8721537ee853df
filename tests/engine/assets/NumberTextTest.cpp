// Whole-text real parsing: the results std::from_chars gave (the table was
// taken from it), now from a parser that Android's C++ library can build.

#include "engine/assets/detail/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RealCase {
    const char* text;
    bool ok;
    double value;
};

const RealCase kRealCases[] = {
        {"0", true, 0x0p+0},
        {"-0", true, -0x0p+0},
        {"+0", true, 0x0p+0},
        {"12", true, 0x1.8p+3},
        {"00012", true, 0x1.8p+3},
        {"+3.25", true, 0x1.ap+1},
        {" \t3.25\r\n", true, 0x1.ap+1},
        {"-.5", true, -0x1p-1},
        {".5", true, 0x1p-1},
        {"1.", true, 0x1p+0},
        {"0.1", true, 0x1.999999999999ap-4},
        {"3.14159265358979323846", true, 0x1.921fb54442d18p+1},
        {"0.30000000000000004", true, 0x1.3333333333334p-2},
        {"9007199254740993", true, 0x1p+53},
        {"123456789012345678901234567890", true, 0x1.8ee90ff6c373ep+96},
        {"1e5", true, 0x1.86ap+16},
        {"1E+05", true, 0x1.86ap+16},
        {"1e-5", true, 0x1.4f8b588e368f1p-17},
        {"123.456e7", true, 0x1.26579p+30},
        {"-0.0e-10", true, -0x0p+0},
        {"0e99999999999", true, 0x0p+0},
        {"1e308", true, 0x1.1ccf385ebc8ap+1023},
        {"1.7976931348623157e308", true, 0x1.fffffffffffffp+1023},
        {"2.2250738585072014e-308", true, 0x1p-1022},
        {"2e-320", true, 0x0.0000000000fdp-1022},
        {"4.9e-324", true, 0x0.0000000000001p-1022},
        {"3e-324", true, 0x0.0000000000001p-1022},
        {"2e-324", false, 0.0},
        {"1e-400", false, 0.0},
        {"1.8e308", false, 0.0},
        {"1e400", false, 0.0},
        {"-1e400", false, 0.0},
        {"1e99999999999", false, 0.0},
        {"inf", true, INFINITY},
        {"-Infinity", true, -INFINITY},
        {"+INF", true, INFINITY},
        {"iNfInItY", true, INFINITY},
        {"nan", true, NAN},
        {"-nan", true, -NAN},
        {"NaN()", true, NAN},
        {"nan(abc_9)", true, NAN},
        {"+-5", true, -0x1.4p+2},
        {"+-inf", true, -INFINITY},
        {"", false, 0.0},
        {" ", false, 0.0},
        {"+", false, 0.0},
        {"-", false, 0.0},
        {".", false, 0.0},
        {"-.", false, 0.0},
        {"e5", false, 0.0},
        {".e5", false, 0.0},
        {"1e", false, 0.0},
        {"5e-", false, 0.0},
        {"1e+", false, 0.0},
        {"1ex", false, 0.0},
        {"++5", false, 0.0},
        {"-+5", false, 0.0},
        {"0x10", false, 0.0},
        {"0x1p3", false, 0.0},
        {"1,5", false, 0.0},
        {"1.2.3", false, 0.0},
        {"1 2", false, 0.0},
        {"infinit", false, 0.0},
        {"infinityy", false, 0.0},
        {"nan(", false, 0.0},
        {"nan(x y)", false, 0.0},
        {"nanx", false, 0.0},
        {"in", false, 0.0},
        {"1e5.5", false, 0.0},
        {"1..2", false, 0.0},
        {"--1", false, 0.0},
        {"5-", false, 0.0},
};

} // namespace

TEST(NumberTextTest, RealsParseAsFromCharsDid) {
    for (const RealCase& c : kRealCases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        double value = 0.0;
        ASSERT_EQ(engine::detail::parseWholeReal(c.text, value), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value));
        else
            EXPECT_EQ(value, c.value); // exact: the same double, not a close one
    }
}

TEST(NumberTextTest, IntegersAndBlanks) {
    std::int64_t value = 0;
    EXPECT_TRUE(engine::detail::parseWholeInteger(" +42\n", value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(engine::detail::parseWholeInteger("-9223372036854775808", value));
    EXPECT_EQ(value, INT64_MIN);
    EXPECT_FALSE(engine::detail::parseWholeInteger("9223372036854775808", value));
    EXPECT_FALSE(engine::detail::parseWholeInteger("4.0", value));
    EXPECT_FALSE(engine::detail::parseWholeInteger("", value));
    EXPECT_EQ(engine::detail::trimmedText(" \t a b \r\n"), "a b");
}
