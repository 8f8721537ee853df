/*
 * Feeds property-list text to the reader, checks the tree that comes back, and then turns strings
 * such as "{{2,4},{60,120}}" into geometry. Text enters through a scratch file or directly as a
 * string, and both routes give a PlistValue that is walked by key or by index. Bad input comes
 * back as a value: a None root with one log line for a document, an empty optional for a geometry
 * string. The tests that count log lines create their LogCapture before the parse, because it has
 * to be listening when the line is written.
 */
#include "engine/assets/PlistReader.hpp"

#include "engine/assets/AssetTestSupport.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using engine::testing::LogCapture;
using engine::testing::ScratchDir;

namespace {

// Shaped like the atlases the resource build writes.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>pen_1.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{60,120}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{60,120}</string>
        </dict>
        <key>stamp &amp; star.png</key>
        <dict>
            <key>frame</key><string>{{64, 4}, {32.5, 30}}</string>
            <key>rotated</key><true/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>common.png</string>
        <key>size</key><string>{128,128}</string>
    </dict>
</dict>
</plist>
)";

// Geometry stays plain text in the tree, so reading a frame takes two steps: look up the string by
// key, then hand it to parseRect or parseSize.
TEST(PlistReader, ReadsAnAtlasFileIntoATreeWithGeometry) {
    ScratchDir dir;
    const PlistValue root = PlistReader::parseFile(dir.write("common.plist", kAtlas));
    ASSERT_TRUE(root.isDict());
    const PlistValue& frames = root["frames"];
    ASSERT_EQ(frames.size(), 2u);
    const std::optional<Rect> pen = PlistReader::parseRect(frames["pen_1.png"]["frame"].asString());
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(pen.has_value());
    EXPECT_EQ(*pen, Rect(2, 4, 60, 120));
    // The fallback is the opposite of the stored false, so a lookup that missed or a failed
    // conversion would show up here as true.
    EXPECT_FALSE(frames["pen_1.png"]["rotated"].asBool(true));
    EXPECT_EQ(PlistReader::parseSize(frames["pen_1.png"]["sourceSize"].asString()), Size(60, 120));
    // The key is written with an XML entity and looked up with a plain ampersand, so keys must be
    // decoded. This rectangle also has spaces after its commas and a fractional width, unlike the
    // first one.
    EXPECT_EQ(PlistReader::parseRect(frames["stamp & star.png"]["frame"].asString()), Rect(64, 4, 32.5f, 30));
    EXPECT_TRUE(frames["stamp & star.png"]["rotated"].asBool());
    EXPECT_EQ(root["metadata"]["format"].asInt(), 2);
    EXPECT_EQ(root["metadata"]["textureFileName"].asString(), "common.png");
    // Missing keys chain to None instead of failing.
    EXPECT_TRUE(root["nope"]["deeper"][3].isNone());
    // A caller's fallback still applies when the key itself is absent, not just when the value is
    // of the wrong kind.
    EXPECT_EQ(root["nope"].asInt(-7), -7);
}

TEST(PlistReader, ScalarsConvertBetweenKindsTheWayParticleFilesNeed) {
    const PlistValue root = PlistReader::parseString(R"(<plist><dict>
        <key>angle</key><real>-12.5</real>
        <key>count</key><integer> 40 </integer>
        <key>duration</key><string>-1.000000</string>
        <key>blendAdditive</key><integer>1</integer>
        <key>name</key><string>smoke</string>
        <key>data</key><data>H4sIAAAA</data>
        <key>list</key><array><integer>1</integer><true/><string>x</string><array/></array>
        <key>empty</key><string></string>
        </dict></plist>)");
    ASSERT_TRUE(root.isDict());
    EXPECT_DOUBLE_EQ(root["angle"].asDouble(), -12.5);
    // Conversion to int cuts towards zero: -12.5 gives -12, where rounding down would give -13.
    EXPECT_EQ(root["angle"].asInt(), -12);
    // The element holds " 40 ", so blanks around a number must be skipped.
    EXPECT_EQ(root["count"].asInt(), 40);
    EXPECT_FLOAT_EQ(root["count"].asFloat(), 40.0f);
    EXPECT_FLOAT_EQ(root["duration"].asFloat(), -1.0f);
    // The source is a string element with a decimal point, so asInt has to accept "-1.000000" and
    // not stop at whole-number syntax.
    EXPECT_EQ(root["duration"].asInt(), -1);
    EXPECT_TRUE(root["blendAdditive"].asBool());
    EXPECT_EQ(root["name"].asDouble(3.0), 3.0); // text that is no number falls back
    // The content of a data element is kept as its written text; nothing decodes it at this level.
    EXPECT_EQ(root["data"].asString(), "H4sIAAAA");
    // The nested empty array counts as an element, which makes four.
    ASSERT_EQ(root["list"].size(), 4u);
    EXPECT_EQ(root["list"][0].asInt(), 1);
    EXPECT_TRUE(root["list"][1].asBool());
    EXPECT_EQ(root["list"][1].asString(), "true");
    EXPECT_TRUE(root["list"][3].isArray());
    // Index 4 is one past the end of the four elements and yields None instead of reading out of
    // range.
    EXPECT_TRUE(root["list"][4].isNone());
    // An empty string element keeps the type String, so a key that is present but empty can be
    // told from a missing one.
    EXPECT_EQ(root["empty"].type(), PlistValue::Type::String);
}

TEST(PlistReader, MalformedDocumentsGiveNoneAndOneLogLine) {
    const char* const broken[] = {
        "<plist><dict><key>a</key><string>x</string>",              // truncated
        "<plist><dict><key>a</key></dict></plist>",                  // key without value
        "<plist><dict><string>x</string></dict></plist>",            // value without key
        "<plist><dict><key>a</key><float>1</float></dict></plist>",  // unknown element
        "<plist><array><integer>12abc</integer></array></plist>",    // bad integer
        "<plist><array><real>1.5.5</real></array></plist>",          // bad real
        "<plist></plist>",                                           // no value
        "not xml at all",
        "",
    };
    // The capture is created anew for each text, so every document has to account for exactly one
    // line of its own.
    for (const char* text : broken) {
        LogCapture capture;
        EXPECT_TRUE(PlistReader::parseString(text, "t.plist").isNone()) << text;
        ASSERT_EQ(capture.lines().size(), 1u) << text;
        // rfind with position 0 can match only at the start, so this is a prefix test. It also
        // shows that the name passed as second argument ends up in the message.
        EXPECT_EQ(capture.lines()[0].rfind("PLIST: cannot parse 't.plist'", 0), 0u) << capture.lines()[0];
    }
}

TEST(PlistReader, NestingBeyondTheLimitIsRefusedNotRecursedInto) {
    std::string deep;
    // Openings and closings balance, which leaves depth as the only reason to refuse this text.
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    for (int i = 0; i < 5000; ++i) deep += "</array>";
    LogCapture capture;
    EXPECT_TRUE(PlistReader::parseString("<plist>" + deep + "</plist>").isNone());
    EXPECT_EQ(capture.lines().size(), 1u);
    std::string ok;
    for (int i = 0; i < PlistReader::kMaxDepth; ++i) ok += "<array>";
    for (int i = 0; i < PlistReader::kMaxDepth; ++i) ok += "</array>";
    // kMaxDepth arrays are accepted in addition to the plist element around them, so the wrapper
    // does not use up a level.
    EXPECT_TRUE(PlistReader::parseString("<plist>" + ok + "</plist>").isArray());
}

TEST(PlistReader, GeometryStrings) {
    EXPECT_EQ(PlistReader::parsePoint("{1,2}"), Vec2(1, 2));
    // Blanks are allowed outside the braces and around each number.
    EXPECT_EQ(PlistReader::parsePoint(" { 1.5 , -2 } "), Vec2(1.5f, -2));
    // A zero size is a proper result and must not be confused with the empty optional that marks a
    // failure.
    EXPECT_EQ(PlistReader::parseSize("{0,0}"), Size(0, 0));
    EXPECT_EQ(PlistReader::parseRect("{{ 0, 0 }, { 10 ,20}}"), Rect(0, 0, 10, 20));
    // These cover a wrong number of components, missing braces, text in place of numbers, and
    // stray characters before or after the closed pair.
    for (const char* bad : {"", "{}", "{1}", "{1,2,3}", "1,2", "{a,b}", "{1,2}x", "x{1,2}", "{1,}"}) {
        EXPECT_FALSE(PlistReader::parsePoint(bad).has_value()) << bad;
    }
    // A rectangle needs exactly two complete pairs, a comma between them and the outer braces;
    // each string breaks one of these.
    for (const char* bad : {"{1,2}", "{{1,2},{3}}", "{{1,2}{3,4}}", "{{1,2},{3,4}", "{{1,2},{3,4},{5,6}}",
                            "{{1,2},x{3,4}}"}) {
        EXPECT_FALSE(PlistReader::parseRect(bad).has_value()) << bad;
    }
}

} // namespace
