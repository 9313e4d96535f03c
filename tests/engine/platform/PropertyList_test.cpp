/*
 * Checks the reading of XML property lists into a tree of typed values, and of the brace notation
 * for points, sizes and rectangles that such files carry as strings. Documents go through parse or
 * parseFile; the tree is then walked from getRoot by key or index, while a failure is told by the
 * result, a message and an emptied root. Most tests run inside inEachLocale, because number
 * reading must not follow the decimal separator of the current locale.
 */
#include "engine/platform/GeometryStrings.hpp"
#include "engine/platform/PropertyList.hpp"
#include "tests/support/Locales.hpp"
#include "tests/support/TempDir.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using eng::PlistValue;
using eng::PropertyList;

namespace {

// Besides ordinary entries it holds the awkward ones: an escaped ampersand, base64 broken across
// two lines, an empty array inside an array and the key "format" given twice.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>button.png</key>
        <dict>
            <key>frame</key><string>{{2,4},{100,50}}</string>
            <key>offset</key><string>{0,-1.5}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{102,54}</string>
        </dict>
        <key>star.png</key>
        <dict>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>scale</key><real>0.5</real>
        <key>textureFileName</key><string>ui &amp; more.png</string>
        <key>created</key><date>2013-05-01T10:00:00Z</date>
        <key>blob</key><data>SGVs
bG8=</data>
        <key>tags</key><array><string>a</string><integer>-7</integer><array/></array>
        <key>format</key><integer>99</integer>
    </dict>
</dict>
</plist>
)";

// The length is passed explicitly, so an empty text reaches the parser as zero bytes.
bool parseText(PropertyList& plist, const std::string& text) {
    return plist.parse(text.data(), text.size());
}

/// A document of `depth` arrays, each the only element of the one around it.
std::string nestedArrays(size_t depth) {
    // A depth of 2 gives <plist><array><array></array></array></plist>; the plist element itself
    // is not counted.
    std::string text = "<plist>";
    for (size_t i = 0; i < depth; ++i) {
        text += "<array>";
    }
    for (size_t i = 0; i < depth; ++i) {
        text += "</array>";
    }
    return text + "</plist>";
}

} // namespace

TEST(PropertyList, ReadsAnAtlasDescriptionIntoATree) {
    inEachLocale([&] {
        PropertyList plist;
        ASSERT_TRUE(parseText(plist, kAtlas)) << plist.getError();
        const PlistValue& root = plist.getRoot();
        ASSERT_TRUE(root.isDictionary());
        // Keys can be reached by position as well as by name, and the position follows the
        // document.
        EXPECT_EQ(root.keyAt(0), "frames");
        EXPECT_EQ(root.keyAt(1), "metadata");

        const PlistValue* frames = root.objectForKey("frames");
        ASSERT_NE(frames, nullptr);
        ASSERT_EQ(frames->size(), 2u);
        EXPECT_EQ(frames->keyAt(0), "button.png") << "document order is kept";
        const PlistValue* button = frames->objectForKey("button.png");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectForKey("frame")->asString(), "{{2,4},{100,50}}");
        EXPECT_TRUE(button->objectForKey("rotated")->asBool());
        EXPECT_FALSE(frames->objectForKey("star.png")->objectForKey("rotated")->asBool());
        // A missing key gives null rather than an empty value, so callers must check before going
        // on.
        EXPECT_EQ(frames->objectForKey("missing"), nullptr);

        const PlistValue* meta = root.objectForKey("metadata");
        EXPECT_EQ(meta->objectForKey("textureFileName")->asString(), "ui & more.png");
        // The atlas gives 2 first and 99 later; the later one is dropped without making the parse
        // fail.
        EXPECT_EQ(meta->objectForKey("format")->asInteger(), 2) << "a repeated key keeps its first";
        EXPECT_DOUBLE_EQ(meta->objectForKey("scale")->asReal(), 0.5);
        // A date keeps its own type, but its text is handed out unconverted through asString.
        EXPECT_EQ(meta->objectForKey("created")->getType(), PlistValue::Type::Date);
        EXPECT_EQ(meta->objectForKey("created")->asString(), "2013-05-01T10:00:00Z");
        // "SGVs" decodes to "Hel" and "bG8=" to "lo"; the line break between them must be skipped,
        // not taken for a bad character.
        const auto& blob = meta->objectForKey("blob")->asData();
        EXPECT_EQ(std::string(blob.begin(), blob.end()), "Hello");
        const PlistValue* tags = meta->objectForKey("tags");
        ASSERT_TRUE(tags->isArray());
        ASSERT_EQ(tags->size(), 3u);
        EXPECT_EQ(tags->at(0)->asString(), "a");
        EXPECT_EQ(tags->at(1)->asInteger(), -7);
        EXPECT_TRUE(tags->at(2)->isArray());
        // Index 3 is one past the last of three elements: out of range gives null, as a missing
        // key does.
        EXPECT_EQ(tags->at(3), nullptr);
        EXPECT_EQ(tags->objectForKey("a"), nullptr) << "an array has no keys";
    });
}

TEST(PropertyList, AcceptsBareRootValuesAndEmptyContainers) {
    inEachLocale([&] {
        struct Case {
            const char* doc;
            PlistValue::Type type;
        };
        // The plist element may be left out, as in the fourth case, and blanks around a number are
        // ignored. An empty string element is still a value, unlike an empty plist, which is
        // refused.
        const Case cases[] = {
            {"<plist><dict/></plist>", PlistValue::Type::Dictionary},
            {"<plist><array></array></plist>", PlistValue::Type::Array},
            {"<plist><string></string></plist>", PlistValue::Type::String},
            {"<dict><key>k</key><real>1e3</real></dict>", PlistValue::Type::Dictionary},
            {"<plist><real> -1.5e-3 </real></plist>", PlistValue::Type::Real},
            {"<plist>\n  <integer> 42 </integer>\n</plist>", PlistValue::Type::Integer},
        };
        for (const Case& c : cases) {
            PropertyList plist;
            ASSERT_TRUE(parseText(plist, c.doc)) << c.doc << ": " << plist.getError();
            EXPECT_EQ(plist.getRoot().getType(), c.type) << c.doc;
        }
    });
}

TEST(PropertyList, MalformedDocumentsFailWithAMessage) {
    inEachLocale([&] {
        // The dictionary cases break the strict alternation of key and value: a key without a
        // value, a value without a key, two keys in a row. The numbers must be used up whole and
        // fit their type, so "12abc" and a 23-digit integer fail. "1,5" has to fail even where the
        // locale writes decimals with a comma.
        const char* const cases[] = {
            "<plist><dict><key>a</key></dict></plist>",
            "<plist><dict><string>x</string></dict></plist>",
            "<plist><dict><key>a</key><key>b</key></dict></plist>",
            "<plist><array><key>a</key></array></plist>",
            "<plist><integer>12abc</integer></plist>",
            "<plist><integer>99999999999999999999999</integer></plist>",
            "<plist><real>nan-ish</real></plist>",
            "<plist><real>1,5</real></plist>",
            "<plist><data>###</data></plist>",
            "<plist><true>yes</true></plist>",
            "<plist><string><dict/></string></plist>",
            "<plist><widget/></plist>",
            "<plist><dict>stray</dict></plist>",
            "<plist><string>a</string><string>b</string></plist>",
            "<plist></plist>",
            "<plist><dict><key>a</key><string>unclosed</dict></plist>",
            "<plist><plist/></plist>",
            "",
        };
        for (const char* doc : cases) {
            PropertyList plist;
            EXPECT_FALSE(parseText(plist, doc)) << doc;
            EXPECT_FALSE(plist.getError().empty()) << doc;
            // After a failure the root is an empty string value, so nothing of a half-built tree
            // can be seen.
            EXPECT_EQ(plist.getRoot().getType(), PlistValue::Type::String) << doc;
            EXPECT_EQ(plist.getRoot().size(), 0u) << doc;
        }
    });
}

TEST(PropertyList, NestingBeyondTheBoundFailsWithAMessage) {
    struct Case {
        size_t depth;
        bool accepted;
    };
    // 256 and 257 pin the bound from both sides. The depth of 500000 shows that input far beyond
    // it is also turned down with the same message.
    const Case cases[] = {{1, true}, {256, true}, {257, false}, {500000, false}};
    for (const Case& c : cases) {
        PropertyList plist;
        EXPECT_EQ(parseText(plist, nestedArrays(c.depth)), c.accepted) << c.depth;
        if (c.accepted) {
            EXPECT_TRUE(plist.getRoot().isArray()) << c.depth;
        } else {
            EXPECT_NE(plist.getError().find("nested deeper than 256"), std::string::npos)
                << c.depth << ": " << plist.getError();
            EXPECT_EQ(plist.getRoot().size(), 0u) << c.depth;
        }
    }
}

TEST(PlistValue, RealsOutsideTheIntegerRangeAreNotIntegers) {
    // 2^63 is one more than the largest int64_t, and a double holds it exactly.
    const double two63 = 9223372036854775808.0;
    struct Case {
        double real;
        int64_t integer;
    };
    // Fractions are cut towards zero, so -2.75 gives -2. The range is lopsided: -2^63 fits, 2^63
    // does not, and 9223372036854774784 is the largest double below it. Converting a double
    // outside the range, or NaN, is undefined in C++, so asInteger has to test first and answer 0.
    const Case cases[] = {
        {2.75, 2},
        {-2.75, -2},
        {-two63, std::numeric_limits<int64_t>::min()},
        {9223372036854774784.0, 9223372036854774784},
        {two63, 0},
        {-two63 * 2, 0},
        {1e30, 0},
        {-1e30, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        PlistValue value;
        value.setReal(c.real);
        EXPECT_EQ(value.asInteger(), c.integer) << c.real;
    }
}

TEST(PropertyList, ReadsFilesAndReportsMissingOnes) {
    TempDir dir;
    PropertyList plist;
    // The same object is used for both files on purpose: the second parse has to wipe the tree
    // that this one built.
    ASSERT_TRUE(plist.parseFile(dir.write("ui.plist", kAtlas))) << plist.getError();
    EXPECT_TRUE(plist.getRoot().isDictionary());
    EXPECT_FALSE(plist.parseFile(dir.path() + "none.plist"));
    EXPECT_FALSE(plist.getError().empty());
    EXPECT_FALSE(plist.getRoot().isDictionary()) << "a failed parse leaves no old tree behind";
}

TEST(GeometryStrings, ParsesPointsSizesAndRects) {
    inEachLocale([&] {
        // The functions return an optional, so comparing with a plain value also fails when
        // nothing was parsed.
        EXPECT_EQ(eng::pointFromString("{0,0}"), eng::Point(0.0f, 0.0f));
        EXPECT_EQ(eng::pointFromString("{0,-1.5}"), eng::Point(0.0f, -1.5f));
        EXPECT_EQ(eng::pointFromString(" { 3 , 4 } "), eng::Point(3.0f, 4.0f));
        EXPECT_EQ(eng::sizeFromString("{102,54}"), eng::Size(102.0f, 54.0f));
        EXPECT_EQ(eng::sizeFromString("{1e2,.5}"), eng::Size(100.0f, 0.5f));
        // The first pair is the origin, the second the size. A height of 0, as in the next case,
        // is accepted.
        EXPECT_EQ(eng::rectFromString("{{2,4},{100,50}}"), eng::Rect(2, 4, 100, 50));
        EXPECT_EQ(eng::rectFromString("{ {-2.5, 4} , {10,0} }"), eng::Rect(-2.5f, 4, 10, 0));
    });
}

TEST(GeometryStrings, RejectsMalformedText) {
    inEachLocale([&] {
        // C's own number readers would take "inf", "nan" and "0x10", yet these are refused here.
        // 1e40 and -1e39 are beyond a float's range of about 3.4e38. "{1,5,2}" would pass as 1.5
        // and 2 if a comma were read as the decimal separator.
        const char* const pairs[] = {"",          "{}",       "{1}",     "{1,2",    "1,2}",
                                     "{1,2}x",    "{1;2}",    "{a,b}",   "{1,,2}",  "{inf,1}",
                                     "{nan,1}",   "{0x10,1}", "{{1,2}}", "{1,2,3}", "{1e40,1}",
                                     "{1,-1e39}", "{1,5,2}",  "{1.5}"};
        for (const char* text : pairs) {
            EXPECT_FALSE(eng::pointFromString(text).has_value()) << text;
            EXPECT_FALSE(eng::sizeFromString(text).has_value()) << text;
        }
        // The pairs inside must be complete and separated by a comma, nothing may follow the
        // closing brace, and the range check covers the size too.
        const char* const rects[] = {"{1,2}",           "{{1,2},{3}}",    "{{1,2},{3,4}",
                                     "{{1,2}{3,4}}",    "{{1,2},{3,4}}}", "{{1,2},{3,4},{5,6}}",
                                     "{{0,0},{8,1e40}}"};
        for (const char* text : rects) {
            EXPECT_FALSE(eng::rectFromString(text).has_value()) << text;
        }
    });
}
