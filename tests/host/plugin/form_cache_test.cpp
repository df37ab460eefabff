/*
 * Runs the form cache against a real temporary folder and checks three things: what a lookup
 * answers, which files remain, and the exact text of the index. A save takes its steps in a fixed
 * order: the cache picks a path, the test writes the file there, and Register adds the line to the
 * index. Lookups are more than reads, for they also drop index lines and delete files that have
 * become useless. So many tests look first and then compare the folder and the index with what
 * should be left.
 */
#include "host/plugin/form_cache.h"

#include <gmock/gmock.h>

#include "framework/io/path.h"
#include "model/system/file_name.h"
#include "support/files.h"

namespace {

using testing::ElementsAre;

const std::string kHeader = "Orvindel Index File Version 10\r\n";
const std::string kEnd = "Orvindel Index File End\r\n";

class FormCache : public testing::Test {
 protected:
  // Members are built in the order of their declaration, so folder_ must stay ahead of index_ and
  // cache_, which both use it. This body runs after cache_ is built and leaves an index that is
  // valid but has no entries.
  FormCache() { WriteWholeFile(index_, kHeader + kEnd); }

  // Answers the name of the new file.
  std::string Save(FORMCACHEKEY key) {
    // The key is a copy, so the path filled in here does not reach the caller's key. The file is
    // written before it is registered because a line whose file is absent is dropped by a later
    // lookup.
    cache_.MakeCacheFileName(key);
    WriteWholeFile(key.cache_file_path, "values");
    EXPECT_TRUE(cache_.Register(key));
    return FileNameOf(key.cache_file_path);
  }

  std::pair<CacheMatch, std::string> Lookup(FORMCACHEKEY key) {
    // Lookup puts the path that it found into this copy of the key. When there is no match the
    // path is expected to stay empty, which Found gives as the default name.
    const CacheMatch match = cache_.Lookup(key);
    return {match, FileNameOf(key.cache_file_path)};
  }

  static std::pair<CacheMatch, std::string> Found(CacheMatch match, const char* name = "") { return {match, name}; }

  TemporaryFolder folder_;
  const std::string index_ = folder_ / "orvindel cache index";
  FORMCACHE cache_{folder_.path()};
};

TEST_F(FormCache, FindsAFormByItsTitleOnItsSiteBeforeItsAddress) {
  const std::string a = "http://example.com/a.vlm";
  const std::string b = "http://example.com/b.vlm";
  Save({.form_file_name = "order.vlm", .url = a});
  Save({.form_file_name = "order.vlm", .url = b, .title = "Order", .version_major = 2});
  Save({.form_file_name = "x.y.vlm",
        .url = "HTTP://EXAMPLE.COM:80/c",
        .title = "Order",
        .version_major = -1,
        .version_minor = 5});
  EXPECT_EQ(ReadWholeFile(index_), kHeader + "order-1.vld\t\t0\t0\t" + a + "\r\norder-2.vld\tOrder\t2\t0\t" + b +
                                       "\r\nx.y-1.vld\tOrder\t-1\t5\tHTTP://EXAMPLE.COM:80/c\r\n" + kEnd);

  // Address a belongs to order-1, yet the title leads to order-2, since title and site are tried
  // first. Without a version the key asks for 0.0, which no "Order" has, so the last one kept,
  // x.y-1, is answered as another version.
  EXPECT_EQ(Lookup({.url = a, .title = "Order", .version_major = 2}), Found(CacheMatch::SameVersion, "order-2.vld"));
  EXPECT_EQ(Lookup({.url = a, .title = "Order"}), Found(CacheMatch::OtherVersion, "x.y-1.vld"));
  EXPECT_EQ(Lookup({.url = b}), Found(CacheMatch::SameUrl, "order-2.vld"));
  EXPECT_EQ(Lookup({.url = "http://example.com/d"}), Found(CacheMatch::None));
  EXPECT_EQ(Lookup({.title = "Order"}), Found(CacheMatch::NoUrl));
  // Against the address kept for order-2, these differ in host, scheme or port. In the fourth,
  // example.com is a user name and the host is example.net, and the last has no site at all. A
  // match on title and version must not reach across any of these differences.
  for (const char* elsewhere : {"http://example.net/b.vlm", "https://example.com/b.vlm", "http://example.com:81/b.vlm",
                                "http://example.com@example.net/b.vlm", "b.vlm"}) {
    EXPECT_EQ(Lookup({.url = elsewhere, .title = "Order", .version_major = 2}), Found(CacheMatch::None)) << elsewhere;
  }

  // An entry whose file has gone is not answered, and the same lookup takes its line out of the
  // index.
  DeleteFileAlways(folder_ / "order-2.vld");
  EXPECT_EQ(Lookup({.url = b}), Found(CacheMatch::None));
  EXPECT_THAT(ReadWholeFile(index_), testing::Not(testing::HasSubstr("order-2")));
}

// The same form kept from two pages, or an index from before saving replaced such lines, holds two lines for one form.
// The line kept last is the one found, and a line that no lookup could find any more goes with its file.
TEST_F(FormCache, FindsTheEntriesKeptLastAndKeepsNoneThatNoLookupFinds) {
  const std::string a = "http://example.com/f.vlm";
  const std::string a_elsewhere = "http://example.com/other/f.vlm";
  const std::string b = "http://example.net/f.vlm";
  struct Case {
    const char* what;
    CacheIndex index;
    FORMCACHEKEY key;
    std::pair<CacheMatch, std::string> found;
    // The names expected after a single lookup, both as files in the folder and as lines in the
    // index.
    std::vector<std::string> kept;
  };
  // An entry stays while some key still leads to it. With f-1 at address a and f-2 elsewhere on
  // the site, title "T" leads to f-2, but address a alone still leads to f-1, so both stay. Once
  // f-3 with title "S" is kept at a, that address leads to f-3, nothing reaches f-1, and it goes.
  // "f.vlm" has no site, so its title is not used and the last entry with that address wins.
  const Case cases[] = {
      {"the same form twice",
       {{"f-1.vld", "T", 1, 0, a}, {"f-2.vld", "T", 1, 0, a}},
       {.url = a, .title = "T", .version_major = 1},
       Found(CacheMatch::SameVersion, "f-2.vld"),
       {"f-2.vld"}},
      {"a form without a title twice",
       {{"f-1.vld", "", 0, 0, a}, {"f-2.vld", "", 0, 0, a}},
       {.url = a},
       Found(CacheMatch::SameUrl, "f-2.vld"),
       {"f-2.vld"}},
      {"another version between",
       {{"f-1.vld", "T", 1, 0, a}, {"f-2.vld", "T", 2, 0, a}, {"f-3.vld", "T", 1, 0, a}},
       {.url = a, .title = "T", .version_major = 2},
       Found(CacheMatch::SameVersion, "f-2.vld"),
       {"f-2.vld", "f-3.vld"}},
      {"two sites",
       {{"f-1.vld", "T", 1, 0, a}, {"f-2.vld", "T", 1, 0, b}},
       {.url = a, .title = "T", .version_major = 1},
       Found(CacheMatch::SameVersion, "f-1.vld"),
       {"f-1.vld", "f-2.vld"}},
      {"two addresses of one site, the first still found by its address",
       {{"f-1.vld", "T", 1, 0, a}, {"f-2.vld", "T", 1, 0, a_elsewhere}},
       {.url = a, .title = "T", .version_major = 1},
       Found(CacheMatch::SameVersion, "f-2.vld"),
       {"f-1.vld", "f-2.vld"}},
      {"two addresses of one site, and another form at the first",
       {{"f-1.vld", "T", 1, 0, a}, {"f-2.vld", "T", 1, 0, a_elsewhere}, {"f-3.vld", "S", 1, 0, a}},
       {.url = a},
       Found(CacheMatch::SameUrl, "f-3.vld"),
       {"f-2.vld", "f-3.vld"}},
      {"a title without a site is not believed",
       {{"f-1.vld", "T", 1, 0, "f.vlm"}, {"f-2.vld", "S", 1, 0, "f.vlm"}},
       {.url = "f.vlm", .title = "T", .version_major = 1},
       Found(CacheMatch::SameUrl, "f-2.vld"),
       {"f-2.vld"}},
      {"the later file has gone",
       {{"f-1.vld", "T", 1, 0, a}, {"gone-1.vld", "T", 1, 0, a}},
       {.url = a, .title = "T", .version_major = 1},
       Found(CacheMatch::SameVersion, "f-1.vld"),
       {"f-1.vld"}},
  };
  for (const auto& [what, index, key, found, kept] : cases) {
    for (const std::string& name : FilesIn(folder_.path())) DeleteFileAlways(folder_ / name);
    // Names that begin with "gone" get a line in the index but no file.
    for (const FORMCACHEENTRY& entry : index) {
      if (!entry.file_name.starts_with("gone")) WriteWholeFile(folder_ / entry.file_name, "values");
    }
    WriteWholeFile(index_, FormatCacheIndex(index));

    EXPECT_EQ(Lookup(key), found) << what;
    std::set<std::string> files(kept.begin(), kept.end());
    files.insert(FileNameOf(index_));
    EXPECT_EQ(FilesIn(folder_.path()), files) << what;
    CacheIndex left = index;
    // Erasing from a copy keeps the order of the lines, so the comparison also shows that the
    // cache does not reorder its index.
    std::erase_if(left, [&](const FORMCACHEENTRY& entry) { return !std::ranges::count(kept, entry.file_name); });
    EXPECT_EQ(ReadWholeFile(index_), FormatCacheIndex(left)) << what;
  }
}

TEST_F(FormCache, AFormCannotForgeIndexLines) {
  // Tabs part the fields of a line and a line break ends it, so this title, written as it stands,
  // would add a second line naming ..\win.ini. Each such character becomes one space, which is why
  // the CR and LF after "u" leave two.
  const FORMCACHEKEY forger{.form_file_name = "f", .url = "http://u\r\n", .title = "T\t0\t0\tu\r\n..\\win.ini\tBank"};
  Save(forger);
  EXPECT_EQ(ReadWholeFile(index_), kHeader + "f-1.vld\tT 0 0 u  ..\\win.ini Bank\t0\t0\thttp://u  \r\n" + kEnd);
  // The key still holds the tabs and line breaks, so matching has to allow for the replaced
  // characters, or the form would not find its own entry.
  EXPECT_EQ(Lookup(forger), Found(CacheMatch::SameVersion, "f-1.vld"));
}

TEST_F(FormCache, FileNamesStayInTheFolder) {
  // Separators and characters that Windows forbids in names become underscores, while dots stay. A
  // device name counts up to the first dot, so com1.x gets an underscore in front, but console
  // only begins like one and is left alone.
  const std::pair<const char*, const char*> cases[] = {
      {"..\\..\\a.vlm", ".._.._a-1.vld"},
      {"get?id=\"1\"|*", "get_id=_1___-1.vld"},
      {"com1.x.vlm", "_com1.x-1.vld"},
      {"console.vlm", "console-1.vld"},
      {"", "-1.vld"},
  };
  // The added slash gives even the form without a name an address, without which Register would
  // refuse it.
  for (const auto& [form, file] : cases)
    EXPECT_EQ(Save({.form_file_name = form, .url = form + std::string("/")}), file);
  // The limit is on the whole path, folder included: 259 characters, which leaves one of MAX_PATH
  // for the closing null. The form's name is cut to fit, not the number or the extension that a
  // later reading checks.
  EXPECT_EQ((folder_ / Save({.form_file_name = std::string(999, 'n'), .url = "u"})).size(), MAX_PATH - 1u);
}

TEST_F(FormCache, ABadLineCostsNoOtherEntry) {
  const std::string long_url(2000, 'u');
  const std::string good = "a-1.vld\t\t0\t0\t" + long_url + "\r\nb-1.vld\t\t0\t0\tb\r\n";
  WriteWholeFile(folder_ / "a-1.vld", "values");
  WriteWholeFile(folder_ / "b-1.vld", "values");
  // The three bad lines have no fields, a path in place of a plain name, and no address. They
  // stand before the good ones, so reading has to go on past them. There is no end line here
  // either, and the good entries must be found all the same.
  WriteWholeFile(index_, kHeader + "nonsense\r\n.\\b-1.vld\t\t0\t0\tforged\r\nb-1.vld\t\t0\t0\t\r\n" + good);
  EXPECT_EQ(Lookup({.url = long_url}), Found(CacheMatch::SameUrl, "a-1.vld"));
  EXPECT_EQ(Lookup({.url = "forged"}), Found(CacheMatch::None));

  Save({.form_file_name = "c", .url = "c"});
  EXPECT_FALSE(cache_.Register({.cache_file_path = folder_ / "b-1.vld"}));  // It has no address.
  EXPECT_EQ(ReadWholeFile(index_), kHeader + good + "c-1.vld\t\t0\t0\tc\r\n" + kEnd);
}

// Saving into a device fails every time, and saving into the index itself clears the entries of every site on the next
// reading; so a line counts only when it names a file of the kind that the cache makes.
TEST_F(FormCache, BelievesOnlyLinesThatNameFilesOfItsOwn) {
  const std::string url = "http://example.com/a.vlm";
  const std::string kept = Save({.form_file_name = "order.vlm", .url = "http://example.com/order.vlm"});
  const std::string saved_index = ReadWholeFile(index_);
  // A name of the cache's own kind is a stem, a hyphen, a number without a leading zero, and
  // ".vld". The names here each break one part of that, or are devices or files that serve the
  // cache itself.
  const std::pair<const char*, bool> foreign[] = {
      // Name, and whether a file of that name can be there.
      {"CON", false},
      {"nul", false},
      {"COM1", false},
      {"con.-1.vld", false},
      {"orvindel cache index", true},
      {"orvindel cache index.tmp", true},
      {"new1a2b.tmp", true},
      {"a.vld", true},
      {"a-0.vld", true},
      {"a-01.vld", true},
      {"a-x.vld", true},
      {"a-1.vlx", true},
      {"a-1.vld.txt", true},
      {"a?-1.vld", false},
  };
  for (const auto& [name, can_exist] : foreign) {
    if (can_exist && name != FileNameOf(index_)) WriteWholeFile(folder_ / name, "not values");
    // The foreign line goes directly after the header, ahead of the entry for order.vlm, so a
    // reader that gave up at it would lose that entry too.
    WriteWholeFile(index_, saved_index.substr(0, kHeader.size()) + name + "\t\t0\t0\t" + url + "\r\n" +
                               saved_index.substr(kHeader.size()));
    // Where the file can exist it does, so a missing file cannot be the reason that nothing is
    // found.
    EXPECT_EQ(Lookup({.url = url}), Found(CacheMatch::None)) << name;
    EXPECT_EQ(Save({.form_file_name = "a.vlm", .url = url}), "a-1.vld") << name;
    EXPECT_EQ(Lookup({.url = url}), Found(CacheMatch::SameUrl, "a-1.vld")) << name;
    EXPECT_EQ(Lookup({.url = "http://example.com/order.vlm"}), Found(CacheMatch::SameUrl, kept.c_str())) << name;
    // The next round expects its save to be named a-1.vld again, so this one must not be left in
    // the way.
    DeleteFileAlways(folder_ / "a-1.vld");
  }
}

TEST_F(FormCache, IsClearedWhenItsIndexIsGoneOrForeignButNotWhenItIsBusy) {
  const FORMCACHEKEY key{.form_file_name = "a", .url = "a"};
  WriteWholeFile(folder_ / "other.txt", "stays");
  Save(key);
  {
    // The lock lasts to the closing brace. A busy index is not a missing one: the lookup finds
    // nothing meanwhile, but the entry must be there again afterwards.
    const auto lock = KeepFromOthers(index_);
    EXPECT_EQ(Lookup(key), Found(CacheMatch::None));
    EXPECT_FALSE(cache_.Register({.cache_file_path = folder_ / "b.vld", .url = "b"}));
  }
  EXPECT_EQ(Lookup(key), Found(CacheMatch::SameUrl, "a-1.vld"));

  for (const std::string index : {"", "Orvindel Index File Version 11\r\na-1.vld\t\t0\t0\ta\r\n"}) {
    // One round has no index and the other has one of version 11. Both must remove a-1.vld, leave
    // other.txt, and write an index without entries.
    index.empty() ? DeleteFileAlways(index_) : WriteWholeFile(index_, index);
    EXPECT_EQ(Lookup(key), Found(CacheMatch::None));
    EXPECT_THAT(FilesIn(folder_.path()), ElementsAre("orvindel cache index", "other.txt"));
    EXPECT_EQ(ReadWholeFile(index_), kHeader + kEnd);
    // Gives the next round an entry to clear.
    Save(key);
  }
}

// A save writes a draft beside the file that it replaces; a browser that was ended meanwhile left its draft behind.
TEST_F(FormCache, DraftsThatNoSaveIsWritingGoWhenTheCacheIsOpened) {
  // A draft's name is "new", one to four hexadecimal digits without a leading zero, and ".tmp", in
  // either case. The kept names each miss on one point: new00C3 has leading zeros, new12345 a
  // digit too many, and new.tmp none. a-1.vld stays although the index has no line for it.
  const char* abandoned[] = {"new1A2B.tmp", "NEW7.TMP"};
  const char* kept[] = {"new00C3.tmp", "new00C3.tmp~", "newer.tmp", "new12345.tmp", "new.tmp", "a-1.vld"};
  for (const char* name : abandoned) WriteWholeFile(folder_ / name, "entries");
  for (const char* name : kept) WriteWholeFile(folder_ / name, "entries");
  WriteWholeFile(folder_ / "newBEEF.tmp", "entries");
  // This name does fit a draft, but the file is held open, as it would be during a save, so it
  // must survive. The hold has to last until the folder has been read.
  const auto being_written = KeepFromOthers(folder_ / "newBEEF.tmp");

  // Drafts are removed on construction, and cache_ was built before these files were written, so a
  // second cache is needed.
  const FORMCACHE opened(folder_.path());
  EXPECT_THAT(FilesIn(folder_.path()), ElementsAre("a-1.vld", "new.tmp", "new00C3.tmp", "new00C3.tmp~", "new12345.tmp",
                                                   "newBEEF.tmp", "newer.tmp", "orvindel cache index"));
}

}  // namespace
