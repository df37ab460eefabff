/*
 * Pins down the text that a form posts, byte by byte, and the rules by which addresses are judged:
 * the file they name, the site they belong to, and whether a form may load them into its page. The
 * tests call free functions with tables of inputs, apart from the line breaking, which needs one
 * CPostDataFile for each case.
 */
#include "host/plugin/post_data.h"

#include <gmock/gmock.h>

#include "host/plugin/url.h"
#include "sample/form_builder.h"

namespace {

using namespace std::string_literals;

std::string Letters(size_t count) { return std::string(count, 'a'); }

TEST(PostData, EncodesAllButLettersAndDigits) {
  EXPECT_EQ(UrlEncode("12 %&=+"), "12%20%25%26%3D%2B");
  // Byte E9 is a letter in the Western code page of Windows and stays as it is, while A3, the
  // pound sign, is escaped.
  EXPECT_EQ(UrlEncode("caf\xE9 \xA3"), "caf\xE9%20%A3");
  // CR LF is one line break, and so is either character alone. LF CR is therefore two, which gives
  // the doubled %0D%0A at the end.
  EXPECT_EQ(UrlEncode("a\r\nb\nc\rd\n\r"), "a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0A%0D%0A");
  EXPECT_EQ(UrlEncode(std::string(40000, ' ')).size(), 120000u);
}

TEST(PostData, BreaksLongTextsButNeverInsideAnEscape) {
  // Texts of 59 characters are left whole, while longer ones start on a new line and are cut after
  // 60. In the third case that cut would fall after "%2", so the line runs on to 61 characters; in
  // the fourth it would fall after "%", so it runs to 62.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{Letters(59), "=", Letters(59)}, Letters(59) + "=" + Letters(59)},
      {{"name", "=", Letters(70)}, "name=\n" + Letters(60) + "\n" + Letters(10)},
      {{Letters(58) + "%20b"}, "\n" + Letters(58) + "%20\nb"},
      {{Letters(59) + "%20b"}, "\n" + Letters(59) + "%20\nb"},
      {{Letters(110), "=", Letters(10)}, "\n" + Letters(60) + "\n" + Letters(50) + "=\n" + Letters(10)},
  };
  for (const auto& [texts, expected] : cases) {
    CPostDataFile file;
    for (const std::string& text : texts) file.WriteEncoded(text);
    EXPECT_EQ(file.data(), expected);
  }
}

TEST(PostData, HoldsTheFieldsThatHaveAValue) {
  FormBuilder form;
  form.Text("Empty");
  // The closing null is part of the data even when no field has a value. The s suffix keeps it in
  // the expected string, which would otherwise end before it.
  EXPECT_EQ(BuildUrlEncodedPost(form.model().GetFillOrder(), false), "\0"s);

  form.Text("Total Due").Default("12 %");
  form.Check("Off");
  form.Check("On").Checked();
  // The length counts the 21 characters of the first line and the 9 of the second, line feeds
  // included, but not the closing null. Names are put in lower case, and the empty text and the
  // unchecked box are left out.
  EXPECT_EQ(BuildUrlEncodedPost(form.model().GetFillOrder(), true),
            "content-type:\tapplication/x-www-form-urlencoded\ncontent-length:\t30\n\n"
            "total%20due=12%20%25\n&on=TRUE\n\0"s);
}

TEST(PostData, ReadsTheBrowsersVersion) {
  EXPECT_EQ(GetBrowserMajorVersion("Mozilla/2.02 (Win95; I)"), (BrowserVersion{true, 2}));
  EXPECT_EQ(GetBrowserMajorVersion("Mozilla/10.1"), (BrowserVersion{true, 10}));
  // Two digits count when a dot follows them, as in 10.1; here none does, and the answer is the
  // first digit alone.
  EXPECT_EQ(GetBrowserMajorVersion("Mozilla/45"), (BrowserVersion{true, 4}));
  EXPECT_EQ(GetBrowserMajorVersion("Mozilla"), (BrowserVersion{true, 0}));
  EXPECT_EQ(GetBrowserMajorVersion("Other/1.0"), (BrowserVersion{false, 3}));
}

TEST(Url, NamesItsFile) {
  EXPECT_EQ(GetUrlFileName("http://example.com/a\\b/x.vlm"), "x.vlm");
  EXPECT_EQ(GetUrlFileName("file:C:\\FORMS\\X.VLM"), "X.VLM");
  EXPECT_EQ(GetUrlFileName("file:///C|/forms/x.vlm"), "x.vlm");
  EXPECT_EQ(GetUrlFileName("x.vlm"), "");
  EXPECT_EQ(UrlToLocalPath("file://C:\\X.VLM"), "C:\\X.VLM");
  EXPECT_EQ(UrlToLocalPath("FILE://C:\\X.VLM"), "");
}

TEST(Url, KnowsItsSite) {
  // Addresses of one site must give the same text, so case, a default port and the zeros of 0080
  // make no difference. What stands before "@" is not the host, and a backslash ends the host as a
  // slash does. "/Forms/Sub/../a/./x.vlm" comes down to the folder /forms/a. An empty answer means
  // that there is no site to compare.
  const std::pair<const char*, const char*> cases[] = {
      {"http://example.com/forms/a.vlm", "http://example.com:80"},
      {"HTTP://Example.COM:0080?x", "http://example.com:80"},
      {"http://example.com:8080/", "http://example.com:8080"},
      {"https://example.com", "https://example.com:443"},
      {"http://example.com@evil.example.net/a.vlm", "http://evil.example.net:80"},
      {"http://evil.example.net\\@example.com/", "http://evil.example.net:80"},
      {"http://example.com.evil.example.net#example.com", "http://example.com.evil.example.net:80"},
      {"http://[::1]:81/a.vlm", "http://[::1]:81"},
      {"news://host", "news://host"},
      // A local form's site is its folder.
      {"file:///C|/forms/x.vlm", "file:///c:/forms"},
      {"file://C:\\FORMS\\X.VLM", "file:///c:/forms"},
      {"file:C:\\FORMS\\X.VLM", "file:///c:/forms"},
      {"FILE:///C:/Forms/Sub/../a/./x.vlm?b/c#d/e", "file:///c:/forms/a"},
      {"file:///C:/Downloads/x.vlm", "file:///c:/downloads"},
      {"file:///C:/x.vlm", "file:///c:"},
      {"file:///C:/../x.vlm", "file:///c:"},
      {"file://server/share/x.vlm", "file://server/share"},
      {"file://server/x.vlm", "file://server"},
      {"file:///x.vlm", ""},
      {"file:x.vlm", ""},
      {"http:/a.vlm", ""},
      {"x.vlm", ""},
      {"C:\\x.vlm", ""},
      {"", ""},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(GetUrlOrigin(url), origin) << url;
}

TEST(Url, LetsAFormLoadNothingThatRunsInThePage) {
  constexpr char kWebForm[] = "http://example.com/forms/a.vlm";
  constexpr char kLocalForm[] = "file:///C|/forms/a.vlm";
  // The two flags are the answers for a form from the web and for a local one. Local files and
  // network shares are open to local forms alone, and schemes such as javascript to neither.
  // Blanks and control characters in front, and tabs or line breaks inside, must not hide a scheme
  // or a share.
  const struct {
    const char* address;
    bool from_web;
    bool from_local;
  } cases[] = {
      {"http://example.com/next", true, true},
      {"HTTPS://example.com", true, true},
      {"ftp://example.com/a.txt", true, true},
      {"next.html", true, true},
      {"/send?to=a:b#c:d", true, true},
      {"//example.net/x", true, true},
      {"", true, true},
      {"file:///C|/x.htm", false, true},
      {" FILE://C:\\x.htm", false, true},
      {"C:\\x.htm", false, true},
      {"C:x.htm", false, true},
      {"FILE:C:\\x.htm", false, true},
      {"c|/x.htm", false, true},
      {"C|\\x.htm", false, true},
      {"c|", false, true},
      {"c|?x", false, true},
      {"\\\\server\\share\\x", false, true},
      {"\\\\server/share/x", false, true},
      {"\\\\?\\C:\\x.htm", false, true},
      {" \t\\\t\\server\\share", false, true},
      {"file:\\\\server\\share\\x", false, true},
      {"c|x.htm", true, true},           // A relative path: a drive is a folder of its own.
      {"/\\server\\share", true, true},  // Like two forward slashes, these keep the page's scheme.
      {"\\/server/share", true, true},
      {"javascript:alert(1)", false, false},
      {"JavaScript:alert(1)", false, false},
      {" \x01javascript:alert(1)", false, false},
      {"java\tscr\nipt:alert(1)", false, false},
      {"vbscript:MsgBox(1)", false, false},
      {"data:text/html,<b>", false, false},
      {"about:blank", false, false},
      {"mailto:ann@example.com", false, false},
      {"javascript%3Aalert(1)", true, true},  // A relative path: nothing takes it for a scheme.
  };
  for (const auto& [address, from_web, from_local] : cases) {
    EXPECT_EQ(MayLoadInPage(address, kWebForm), from_web) << address;
    EXPECT_EQ(MayLoadInPage(address, kLocalForm), from_local) << address;
  }
  // The form's own scheme has to be exactly "file", in any case: one that only begins with those
  // letters gets no access to local files.
  EXPECT_FALSE(MayLoadInPage("file:///C|/x.htm", "FILEX://a.vlm"));
  EXPECT_TRUE(MayLoadInPage("file:///C|/x.htm", "File:C:\\a.vlm"));
}

}  // namespace
