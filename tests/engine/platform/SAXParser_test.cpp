/*
 * Checks the event-driven XML parser: which events it reports, in what order, and what remains
 * after a failure. A Recorder set as the delegator turns each callback into a line of text, so a
 * whole parse is compared as one list. The parser is set up by init with an encoding and can be
 * set up again for another; input comes from memory or from a file.
 */
#include "engine/platform/SAXDelegator.hpp"
#include "engine/platform/SAXParser.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using eng::SAXParser;

namespace {

/// Writes every event as one line, merging adjacent text pieces, so whole sequences compare.
class Recorder : public eng::SAXDelegator {
  public:
    void startElement(void* ctx, const char* name, const char** atts) override {
        contexts.push_back(ctx);
        std::string line = std::string("start ") + name;
        // The attributes come as one flat array, name and value in turn, ended by a null name;
        // hence the step of two.
        for (const char** a = atts; *a != nullptr; a += 2) {
            line += std::string(" ") + a[0] + "=" + a[1];
        }
        events.push_back(line);
    }
    void endElement(void* ctx, const char* name) override {
        contexts.push_back(ctx);
        events.push_back(std::string("end ") + name);
    }
    void textHandler(void* ctx, const char* s, int len) override {
        contexts.push_back(ctx);
        // The text comes with a length, so it is copied by that and not up to a terminating zero.
        const std::string text(s, static_cast<size_t>(len));
        // A parser may deliver one run of text in several pieces, for example around "&amp;";
        // joining them keeps the expected lists independent of where it splits.
        if (!events.empty() && events.back().rfind("text ", 0) == 0) {
            events.back() += text;
        } else {
            events.push_back("text " + text);
        }
    }

    std::vector<std::string> events;
    std::vector<void*> contexts;
};

bool parseText(SAXParser& parser, const std::string& text) {
    return parser.parse(text.data(), text.size());
}

} // namespace

TEST(SAXParser, ReportsEventsInDocumentOrderWithAttributePairs) {
    SAXParser parser;
    Recorder recorder;
    ASSERT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(&recorder);
    const std::string doc = "<?xml version=\"1.0\"?>\n"
                            "<location><item x=\"1.5\" y=\"2\"/><group><item y='7'>a&amp;b</item>"
                            "</group><empty/></location>";
    ASSERT_TRUE(parseText(parser, doc)) << parser.getError();
    const std::vector<std::string> expected = {"start location", "start item x=1.5 y=2",
                                               "end item",       "start group",
                                               "start item y=7", "text a&b",
                                               "end item",       "end group",
                                               "start empty",    "end empty",
                                               "end location"};
    EXPECT_EQ(recorder.events, expected);
    for (void* ctx : recorder.contexts) {
        // The context handed to each callback is the parser itself.
        EXPECT_EQ(ctx, &parser);
    }
    EXPECT_TRUE(parser.getError().empty());
}

TEST(SAXParser, MalformedInputFailsAfterReportingWhatCameBefore) {
    struct Case {
        const char* doc;
        std::vector<std::string> before;
    };
    // Events are sent while reading, so a delegator may already have acted on part of a document
    // that fails. The unquoted x=1 breaks the start tag itself, so not even "start a" is sent.
    const Case cases[] = {
        {"<a><b></a>", {"start a", "start b"}},
        {"<a><item x=\"1\"/>", {"start a", "start item x=1", "end item"}},
        {"<a x=1/>", {}},
        {"<a></a><b/>", {"start a", "end a"}},
        {"", {}},
        {"plain text", {}},
    };
    for (const Case& c : cases) {
        SAXParser parser;
        Recorder recorder;
        parser.init("UTF-8");
        parser.setDelegator(&recorder);
        EXPECT_FALSE(parseText(parser, c.doc)) << c.doc;
        EXPECT_EQ(recorder.events, c.before) << c.doc;
        EXPECT_FALSE(parser.getError().empty()) << c.doc;
    }
}

TEST(SAXParser, DecodesTheChosenEncodingToUtf8) {
    SAXParser parser;
    Recorder recorder;
    // Set before init, and the events still arrive: init leaves the delegator in place.
    parser.setDelegator(&recorder);
    ASSERT_TRUE(parser.init("iso-8859-1"));
    ASSERT_TRUE(parseText(parser, "<t n=\"caf\xe9\">\xfc</t>"));
    // The byte E9 becomes C3 A9 and FC becomes C3 BC, in attribute values as well as in text.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"start t n=caf\xc3\xa9", "text \xc3\xbc", "end t"}));

    recorder.events.clear();
    ASSERT_TRUE(parser.init("UTF-8"));
    EXPECT_FALSE(parseText(parser, "<t>\xe9</t>")) << "a Latin-1 byte is not UTF-8";

    // An unsupported encoding makes init fail, whereas null is accepted.
    EXPECT_FALSE(parser.init("EBCDIC-FR"));
    EXPECT_TRUE(parser.init(nullptr));
}

TEST(SAXParser, ParsesFilesAndLargeDocuments) {
    TempDir dir;
    SAXParser parser;
    Recorder recorder;
    parser.init("UTF-8");
    parser.setDelegator(&recorder);
    const std::string path = dir.write("stages.xml", "<stages><stage/></stages>");
    ASSERT_TRUE(parser.parse(path.c_str()));
    EXPECT_EQ(recorder.events.size(), 4u);
    EXPECT_FALSE(parser.parse((dir.path() + "missing.xml").c_str()));

    // larger than one feed to the reader, so the pieces must join seamlessly
    std::string big = "<r>";
    // The items add up to about 1.7 million bytes of text.
    const int items = 120000;
    for (int i = 0; i < items; ++i) {
        big += "<i v=\"" + std::to_string(i) + "\"/>";
    }
    big += "</r>";
    recorder.events.clear();
    ASSERT_TRUE(parseText(parser, big));
    // Two events for the root and two for each item. Item k starts at index 1 + 2k, so the last,
    // 119999, is at 239999; this size check must come before that access.
    ASSERT_EQ(recorder.events.size(), 2u + 2u * items);
    EXPECT_EQ(recorder.events[1 + 2 * (items - 1)], "start i v=" + std::to_string(items - 1));
}
