#include "model/objects/ole_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "framework/io/compound_file.h"
#include "framework/ole/com_object.h"
#include "model/images/image_fixtures.h"
#include "sample/form_builder.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/record_bytes.h"

namespace {

constexpr CLSID kServerClass{0x5E11A3C0, 0x1D2B, 0x4C6E, {0x9A, 0x41, 0x7E, 0x20, 0x55, 0x0B, 0xC3, 0x18}};
constexpr CRect kArea(1500, 1500, 4380, 2940);

// Stands in for the item's application, and counts the attempts to start it.
class ServerWatch {
 public:
  ServerWatch() { CoRegisterClassObject(kServerClass, factory_, CLSCTX_INPROC, REGCLS_MULTIPLEUSE, &cookie_); }
  ~ServerWatch() { CoRevokeClassObject(cookie_); }

  int starts() const { return factory_->starts; }

 private:
  struct Factory : ComObject<IClassFactory> {
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override {
      ++starts;
      *object = nullptr;
      return E_FAIL;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    int starts = 0;
  };

  ComPtr<Factory> factory_{new Factory};
  DWORD cookie_ = 0;
};

Bytes MakeCachedPresentation(const Bytes& bits = MakeHalfRedMetafile()) {
  return WrittenBy([&](RECORDARCHIVE& records) {
    // The format, no target device, the aspect, the whole item, no advice, a spare word, the extent.
    for (const int field : {-1, CF_METAFILEPICT, 4, int{DVASPECT_CONTENT}, -1, 0, 0, 2540, 2540})
      records.Write<int32_t>(field);
    records.Write<uint32_t>(bits.size());
    records.WriteBytes(bits);
  });
}

FORMOLE& AddOleObject(FormBuilder& form, std::wstring application, const Bytes& presentation = MakeHalfRedMetafile()) {
  const ComPtr<IStorage> storage = CreateTemporaryStorage();
  WriteClassStg(storage, kServerClass);
  WriteFmtUserTypeStg(storage, CF_TEXT, application.data());
  WriteWholeStream(storage, "\2OlePres000", MakeCachedPresentation(presentation));
  WriteWholeStream(storage, "\1Ole10Native", FromHex("02 00 00 00 68 69"));
  WriteWholeStream(CreateStorage(storage, "Pool"), "Private", FromHex("01 02 03"));

  auto& object = dynamic_cast<FORMOLE&>(form.Object(ObjectType::Ole, kArea).NoFrame().object());
  auto& item = dynamic_cast<FCONTAINER&>(form.document().AddItem(std::make_unique<FCONTAINER>(form.document())));
  EXPECT_TRUE(item.CreateFromStorage(*storage));
  item.SetNumber(form.model().TakeOleObjectNumber());
  item.SetOwner(&object);
  object.SetItemType(item.GetNumber());
  object.SetItem(&item);
  return object;
}

TEST(OleObject, LoadsDrawsAndIsSavedWholeWithoutItsServer) {
  const ServerWatch server;
  const TemporaryFolder folder;
  {
    FormBuilder form;
    AddOleObject(form, L"Paint");
    form.Save(folder / "first.vlm");
  }
  {
    FDOCUMENT document;
    ASSERT_TRUE(document.OnOpenDocument(folder / "first.vlm"));
    ASSERT_TRUE(document.OnSaveDocument(folder / "second.vlm"));
  }

  FDOCUMENT document;
  ASSERT_TRUE(document.OnOpenDocument(folder / "second.vlm"));
  ObjectCanvas canvas;
  canvas.context.scroll_origin = {150, 0};
  document.GetFormModel().GetObjects().DrawPage(canvas.context, 1);
  EXPECT_EQ(canvas.picture.Count(kRed, {90, 100, 186, 196}), 96 * 96);
  EXPECT_EQ(canvas.Count(kRed), 96 * 96);

  const ComPtr<IStorage> item = OpenStorage(document.GetRootStorage(), "Embedding 1");
  CLSID class_id{};
  ASSERT_TRUE(item && SUCCEEDED(ReadClassStg(item, &class_id)));
  EXPECT_EQ(class_id, kServerClass);
  EXPECT_EQ(ReadWholeStream(item, "\2OlePres000"), MakeCachedPresentation());
  EXPECT_EQ(ReadWholeStream(item, "\1Ole10Native"), FromHex("02 00 00 00 68 69"));
  EXPECT_EQ(ReadWholeStream(OpenStorage(item, "Pool"), "Private"), FromHex("01 02 03"));
  EXPECT_EQ(server.starts(), 0);

  EXPECT_FALSE(document.items().front()->DoVerb(OLEIVERB_PRIMARY, nullptr));
  EXPECT_GT(server.starts(), 0);
}

// The cached picture writes its text in whatever font the device has, which a heading drawn before must not lend it.
TEST(OleObject, PresentationPlaysInTheDeviceOwnState) {
  const ServerWatch server;
  FormBuilder form;
  AddOleObject(form, L"Paint", MakeHalfRedMetafile([](HDC dc) { TextOutA(dc, 55, 40, "Meta text", 9); }));
  const auto draw = [&](HFONT font) {
    auto canvas = std::make_unique<ObjectCanvas>();
    if (font) SelectObject(canvas->dc, font);
    form.model().GetObjects().DrawPage(canvas->context, 1);
    return canvas;
  };
  const auto fresh = draw(nullptr);
  ASSERT_GT(fresh->Count(kBlack), 20);
  const CFont heading(CreateFontA(-560, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
  EXPECT_TRUE(draw(heading)->picture == fresh->picture);
  EXPECT_EQ(server.starts(), 0);
}

// Each item is its class, the number of its storage, its aspect and its own number. The class is named only before the
// first item; a later item refers to it by its place among what the archive has seen so far, with the top bit set.
TEST(OleObject, ItemsOfOneClassNameItOnce) {
  const std::string kClass = "FFFF 0000 0A00 46434F4E5441494E4552";
  const std::string kFirst = kClass + "01000000 01000000 0100";
  const std::string kLater = "0180  02000000 01000000 0200  0180  03000000 01000000 0300";
  const TemporaryFolder folder;
  Bytes contents;
  {
    FormBuilder form;
    for (int count = 0; count < 3; ++count) AddOleObject(form, L"Paint");
    form.Save(folder / "form.vlm");
    contents = ReadWholeStream(OpenCompoundFile(folder / "form.vlm"), "Contents");
  }
  // The items come after the body and before the empty list of images.
  const Bytes count_and_class = FromHex("03000000" + kClass);
  const auto place = std::search(contents.begin(), contents.end(), count_and_class.begin(), count_and_class.end());
  ASSERT_NE(place, contents.end());
  ASSERT_EQ(Bytes(contents.end() - 2, contents.end()), FromHex("2A FF"));
  const Bytes items(place, contents.end() - 2);
  EXPECT_EQ(items, FromHex("03000000" + kFirst + kLater));
  const size_t start = place - contents.begin();

  // How many objects are connected to their items once the file has these items; none when it does not open.
  const auto opens_with = [&](const std::string& stored) -> std::optional<int> {
    Bytes changed = contents;
    const Bytes replacement = FromHex(stored);
    changed.erase(changed.begin() + start, changed.begin() + start + items.size());
    changed.insert(changed.begin() + start, replacement.begin(), replacement.end());
    const ComPtr<IStorage> file = OpenCompoundFile(folder / "form.vlm");
    WriteWholeStream(file, "Contents", changed);
    file->Commit(STGC_DEFAULT);
    FDOCUMENT document;
    if (!document.OnOpenDocument(folder / "form.vlm")) return std::nullopt;
    int connected = 0;
    for (FORMOBJ& object : document.GetFormModel().GetObjects().Tree()) {
      const auto* ole_object = dynamic_cast<FORMOLE*>(&object);
      connected += ole_object && ole_object->GetItem() && ole_object->GetItem()->GetOwner() == ole_object;
    }
    return connected;
  };
  EXPECT_EQ(opens_with("03000000" + kFirst + kLater), 3);
  // Earlier files name the class before every item, and each naming takes a number of its own.
  const std::string kSecond = "02000000 01000000 0200";
  EXPECT_EQ(opens_with("03000000" + kFirst + kClass + kSecond + "0380 03000000 01000000 0300"), 3);

  // A reference must name a class that came before.
  AllowMessages();
  for (const char* reference : {"0280", "0480", "0000", "0200"}) {
    EXPECT_EQ(opens_with("02000000" + kFirst + reference + kSecond), std::nullopt) << reference;
  }
  EXPECT_EQ(opens_with("02000000" + kFirst + "0180" + kSecond), 2);
}

TEST(OleObject, WordProcessorItemKeepsItsProportions) {
  FormBuilder form;
  FORMOLE& object = AddOleObject(form, L"wordpad");
  ObjectCanvas canvas;
  canvas.context.scroll_origin = {1500, 1500};
  EXPECT_EQ(object.GetItemRect(canvas.context, false), CRect(0, 0, 2880, 1440));  // No natural size yet.

  object.SetNaturalSize({1000, 1000});
  EXPECT_EQ(object.GetItemRect(canvas.context, true), CRect(720, 0, 2160, 1440));
  object.SetRect({1500, 1500, 2940, 4380});
  EXPECT_EQ(object.GetItemRect(canvas.context, false), CRect(0, 0, 1440, 1440));
  EXPECT_EQ(object.GetItemRect(canvas.context, true), CRect(0, 0, 1440, 2880));
}

TEST(OleObject, CopyGetsAnItemOfItsOwn) {
  FormBuilder form;
  FORMOLE& object = AddOleObject(form, L"Paint");
  const std::unique_ptr<FORMOBJ> clone = object.Clone();
  auto& copy = dynamic_cast<FORMOLE&>(*clone);
  EXPECT_EQ(copy.GetItemType(), object.GetItemType() + 1);
  EXPECT_EQ(form.document().FindOleItem(copy.GetItemType())->GetOwner(), &copy);

  form.document().RemoveItem(*object.GetItem());
  EXPECT_EQ(object.GetItem(), nullptr);
  EXPECT_NE(object.Clone(), nullptr);
  ObjectCanvas canvas;
  copy.Draw(canvas.context);
  EXPECT_EQ(canvas.Count(kRed), 96 * 96);
}

}  // namespace
