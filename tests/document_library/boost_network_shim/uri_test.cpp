#include <boost/network/uri.hpp>

#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>

#include <gtest/gtest.h>

namespace
{

using boost::network::uri::uri;

TEST(UriTest, GivesEachComponentWithoutItsDelimiters)
{
    const uri value("https://ann:key@example.org:8080/in/a.pdf?page=2#top");
    EXPECT_TRUE(value.is_valid());
    EXPECT_EQ(value.scheme(), "https");
    EXPECT_EQ(value.user_info(), "ann:key");
    EXPECT_EQ(value.host(), "example.org");
    EXPECT_EQ(value.port(), "8080");
    EXPECT_EQ(value.path(), "/in/a.pdf");
    EXPECT_EQ(value.query(), "page=2");
    EXPECT_EQ(value.fragment(), "top");
}

TEST(UriTest, FreeFunctionsGiveTheSameComponents)
{
    const uri value("https://ann@example.org:8080/in?q#f");
    using namespace boost::network::uri;
    EXPECT_EQ(scheme(value), "https");
    EXPECT_EQ(user_info(value), "ann");
    EXPECT_EQ(host(value), "example.org");
    EXPECT_EQ(port(value), "8080");
    EXPECT_EQ(path(value), "/in");
    EXPECT_EQ(query(value), "q");
    EXPECT_EQ(fragment(value), "f");
    EXPECT_TRUE(valid(value));
}

TEST(UriTest, IPv6HostKeepsItsBrackets)
{
    const uri value("http://[::1]:80/");
    EXPECT_EQ(value.host(), "[::1]");
    EXPECT_EQ(value.port(), "80");
}

TEST(UriTest, DelimitersThatComeTwiceBelongToTheLaterComponent)
{
    const uri value("http://h/p:1?a?b/c#d?e");
    EXPECT_EQ(value.path(), "/p:1");
    EXPECT_EQ(value.query(), "a?b/c");
    EXPECT_EQ(value.fragment(), "d?e");
}

TEST(UriTest, OpaqueURIHasAPathAndNoHost)
{
    const uri value("mailto:ann@example.org");
    EXPECT_EQ(value.scheme(), "mailto");
    EXPECT_EQ(value.host(), "");
    EXPECT_EQ(value.user_info(), "");
    EXPECT_EQ(value.path(), "ann@example.org");
}

TEST(UriTest, RelativeReferenceIsValidAndHasNoScheme)
{
    const uri value("../in/a.pdf#x");
    EXPECT_TRUE(value.is_valid());
    EXPECT_TRUE(is_relative(value));
    EXPECT_FALSE(is_absolute(value));
    EXPECT_EQ(value.scheme(), "");
    EXPECT_EQ(value.path(), "../in/a.pdf");
    EXPECT_EQ(value.fragment(), "x");
}

TEST(UriTest, EmptyTextIsInvalid)
{
    EXPECT_FALSE(uri().is_valid());
    EXPECT_FALSE(uri("").is_valid());
    EXPECT_FALSE(uri(std::string()).is_valid());
    EXPECT_TRUE(uri().empty());
    EXPECT_EQ(uri().string(), "");
}

TEST(UriTest, NullPointerCountsAsEmptyText)
{
    const char* none = nullptr;
    EXPECT_EQ(uri(none), uri());
}

TEST(UriTest, TextThatTheGrammarRefusesIsInvalidAndKeepsItsText)
{
    const std::string texts[] = {"a b",           "http://h/\xC3\xA4",
                                 "%zz",           "%2",
                                 "1:b",           ":a",
                                 "a#b#c",         "C:\\x",
                                 "http://h:x/",   "http://[::g]/",
                                 "http://a@b@c/", "\"quoted\"",
                                 "http://[::1/",  std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        const uri value(text);
        EXPECT_FALSE(value.is_valid()) << text;
        EXPECT_EQ(value.string(), text);
        EXPECT_EQ(value.scheme() + value.host() + value.path(), "") << text;
    }
}

TEST(UriTest, IsMadeFromAnIteratorRange)
{
    const std::string text = "<file:///a>";
    EXPECT_EQ(uri(text.begin() + 1, text.end() - 1), uri("file:///a"));
}

TEST(UriTest, IteratesOverTheText)
{
    const uri value("file:///a");
    EXPECT_EQ(std::string(value.begin(), value.end()), "file:///a");
}

TEST(UriTest, ComparesByTextAlone)
{
    EXPECT_EQ(uri("http://h/a"), uri("http://h/a"));
    EXPECT_NE(uri("http://h/a"), uri("http://H/a"));
    EXPECT_NE(uri("http://h/%7e"), uri("http://h/%7E"));
    EXPECT_NE(uri("a b"), uri("a c"));
    EXPECT_LT(uri("a"), uri("b"));
    EXPECT_FALSE(uri("b") < uri("b"));
}

TEST(UriTest, AssignmentOfATextReplacesTheComponents)
{
    uri value("http://host/a");
    value = std::string("b c");
    EXPECT_FALSE(value.is_valid());
    value = std::string("ftp://other");
    EXPECT_EQ(value.host(), "other");
}

TEST(UriTest, MoveLeavesAnEmptyURI)
{
    // Short and long, since a short text is copied by a move of the string.
    for (const std::string& text : {std::string("a:b"), "file:///" + std::string(100, 'x')}) {
        uri source(text);
        const uri target(std::move(source));
        EXPECT_EQ(target.string(), text);
        EXPECT_EQ(source, uri());
        EXPECT_FALSE(source.is_valid());
        EXPECT_EQ(source.path(), "");
    }
}

TEST(UriTest, SelfMoveKeepsTheValue)
{
    uri value("http://host/a");
    uri& same = value;
    value = std::move(same);
    EXPECT_EQ(value.host(), "host");
}

TEST(UriTest, SwapExchangesTextAndComponents)
{
    uri left("http://left/");
    uri right("ftp://right/x");
    swap(left, right);
    EXPECT_EQ(left.host(), "right");
    EXPECT_EQ(right.host(), "left");
    EXPECT_EQ(left.string(), "ftp://right/x");
}

TEST(UriTest, StreamsItsTextAlsoWhenInvalid)
{
    std::ostringstream stream;
    stream << uri("http://h/") << ' ' << uri("a b");
    EXPECT_EQ(stream.str(), "http://h/ a b");
}

TEST(UriTest, EqualURIsHashAlike)
{
    std::unordered_set<uri> seen{uri("a:b"), uri("a:b"), uri("a:c")};
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(hash_value(uri("a:b")), hash_value(uri("a:b")));
}

TEST(UriTest, VeryLongTextIsParsedWithoutRunningTheStackOut)
{
    std::string text = "file://";
    for (int index = 0; index < 1000000; ++index)
        text += "/%20b";
    EXPECT_EQ(uri(text).path().size(), 5000000u);
}

} // namespace
