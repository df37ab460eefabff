/*
 * Draws raster images and metafiles on an `ObjectCanvas` and judges them by counting coloured
 * pixels, since the test images are made of plain red and blue areas. Data that cannot be drawn
 * has to give the excuse for a missing image instead. Further tests take images through files, the
 * clipboard and `CDib`. The `ImageListTest` cases follow images between pictures, the list and the
 * storage, where saving decides which streams are written, kept or removed.
 */
#include <gtest/gtest.h>

#include "framework/base/int_exception.h"
#include "framework/windows/scopes.h"
#include "model/images/dib.h"
#include "model/images/image_fixtures.h"
#include "model/images/image_list.h"
#include "model/images/metafile_image.h"
#include "model/images/packed_dib.h"
#include "model/images/raster_image.h"
#include "model/objects/core/substitutions.h"
#include "model/objects/picture.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/record_bytes.h"
#include "support/test_window.h"

namespace {

// In twips, at 15 to a pixel: 3000 by 1500 twips is 200 by 100 pixels at (100, 100). The two
// halves below are in pixels, and each holds 10000 of them.
constexpr CRect kArea(1500, 1500, 4500, 3000);
constexpr CRect kUpperHalf(100, 100, 300, 150);
constexpr CRect kLeftHalf(100, 100, 200, 200);
constexpr int kHalfArea = 10000;

void DrawImage(ObjectCanvas& canvas, ImageKind kind, Bytes data) {
  const auto image = IMAGELIST::CreateImage(kind, 1);
  image->SetDataHandle(std::move(data));
  image->Draw(canvas.context, kArea);
}

std::string MakePlaceable(const Bytes& bits) {
  std::string file = "\xD7\xCD\xC6\x9A";
  file.resize(22);
  return file.append(bits.begin(), bits.end());
}

TEST(RasterImage, IsStretchedOverItsRectangleInEveryStoredForm) {
  // Every form is red above blue. A positive height stores the bottom row first, so blue comes
  // first in the data; with the height of -2 red does. Uncompressed rows are padded to four bytes.
  const Bytes forms[] = {
      MakeRedOverBlueDib(),
      MakeDib(DibHeader(1, -2, 24), FromHex("00 00 FF 00 FF 00 00 00")),
      MakeDib(DibHeader(1, 2, 8, BI_RLE8, 2), FromHex("FF 00 00 00 00 00 FF 00  01 00 00 00 01 01 00 01")),
      MakeDib(DibHeader(1, 2, 16, BI_BITFIELDS),
              FromHex("00 F8 00 00 E0 07 00 00 1F 00 00 00  1F 00 00 00 00 F8 00 00")),
      FromHex("0C 00 00 00 01 00 02 00 01 00 01 00  FF 00 00 00 00 FF  00 00 00 00 80 00 00 00"),
  };
  for (const Bytes& dib : forms) {
    ObjectCanvas canvas;
    DrawImage(canvas, ImageKind::Raster, dib);
    EXPECT_EQ(canvas.picture.Count(kRed, kUpperHalf), kHalfArea) << &dib - forms;
    EXPECT_EQ(canvas.Count(kBlue), kHalfArea) << &dib - forms;
  }

  ObjectCanvas banded;
  DrawDibInBands(banded.dc, *PackedDib::Parse(forms[0]), kArea);
  EXPECT_EQ(banded.picture.Count(kRed, kUpperHalf), kHalfArea);
  EXPECT_EQ(banded.Count(kBlue), kHalfArea);
}

TEST(RasterImage, HeaderThatPromisesTooMuchDrawsAnExcuse) {
  ObjectCanvas excuse;
  DrawMissingImage(excuse.context, kArea);
  // Guards the comparisons below: a blank reference would match an image that draws nothing.
  ASSERT_GT(excuse.Count(kBlack), 50);

  BITMAPINFOHEADER long_runs = DibHeader(1, 2, 8, BI_RLE8, 1);
  long_runs.biSizeImage = 5000;
  // Eight bytes follow each header. One pixel by three rows at 24 bits needs 3 * 4 = 12, an 8-bit
  // image without a colour count needs 256 * 4 bytes of palette, and 0x40000000 colours of 4 bytes
  // come to 2^32, which is zero in 32-bit arithmetic.
  for (const BITMAPINFOHEADER& header :
       {DibHeader(1, 3, 24), DibHeader(INT32_MAX, INT32_MIN, 32), DibHeader(-1, 1, 24), DibHeader(1, 1, 7),
        DibHeader(1, 1, 8), DibHeader(1, 1, 24, BI_RGB, 0x40000000), DibHeader(1, 1, 24, BI_JPEG), long_runs,
        DibHeader(60000, 60000, 8, BI_RLE8, 1)}) {
    ObjectCanvas canvas;
    DrawImage(canvas, ImageKind::Raster, MakeDib(header, Bytes(8)));
    EXPECT_TRUE(canvas.picture == excuse.picture) << header.biWidth << " x " << header.biHeight;
  }
}

TEST(MetafileImage, IsStretchedAndCannotUpsetTheDeviceContext) {
  for (const OutputKind kind : {OutputKind::Screen, OutputKind::Presentation}) {
    ObjectCanvas canvas;
    canvas.context.output_kind = kind;
    canvas.context.presentation_extent = canvas.picture.size();
    // These records follow the red drawing. The restore could pop a state saved for the playback,
    // after which the colour and clip changes would stay on the caller's device context.
    DrawImage(canvas, ImageKind::Metafile, MakeHalfRedMetafile([](HDC dc) {
                RestoreDC(dc, -1);
                SetTextColor(dc, kBlue);
                IntersectClipRect(dc, 0, 0, 1, 1);
              }));
    EXPECT_EQ(canvas.picture.Count(kRed, kLeftHalf), kHalfArea);
    EXPECT_EQ(canvas.Count(kRed), kHalfArea);
    EXPECT_EQ(GetTextColor(canvas.dc), kBlack);
    EXPECT_EQ(canvas.dc.GetClipBox(), CRect(0, 0, 6000, 4500));
  }
}

// Text and lines in whatever font, pen, colours and modes the device has: clip art often leaves them to the device.
Bytes MakeMetafileOfDeviceState() {
  return MakeHalfRedMetafile([](HDC dc) {
    TextOutA(dc, 5, 40, "Meta text", 9);
    Rectangle(dc, 60, 60, 90, 90);
    LineTo(dc, 100, 100);
  });
}

TEST(MetafileImage, PlaysInTheDeviceOwnStateWhateverWasDrawnBefore) {
  ObjectCanvas fresh;
  DrawImage(fresh, ImageKind::Metafile, MakeMetafileOfDeviceState());
  ASSERT_GT(fresh.Count(kBlack), 100);

  const CFont heading(CreateFontA(-560, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
  const std::pair<const char*, void (*)(HDC, HFONT)> states[] = {
      {"a large font", [](HDC dc, HFONT font) { SelectObject(dc, font); }},
      {"blue text on no background",
       [](HDC dc, HFONT) {
         SetTextColor(dc, kBlue);
         SetBkMode(dc, TRANSPARENT);
       }},
      {"a blue background", [](HDC dc, HFONT) { SetBkColor(dc, kBlue); }},
      {"text hung from its right baseline", [](HDC dc, HFONT) { SetTextAlign(dc, TA_RIGHT | TA_BASELINE); }},
      {"no pen, inverting",
       [](HDC dc, HFONT) {
         SelectObject(dc, GetStockObject(NULL_PEN));
         SetROP2(dc, R2_NOT);
       }},
  };
  for (const auto& [name, change] : states) {
    ObjectCanvas canvas;
    change(canvas.dc, heading);
    const auto font = GetCurrentObject(canvas.dc, OBJ_FONT);
    const auto pen = GetCurrentObject(canvas.dc, OBJ_PEN);
    const COLORREF ink = GetTextColor(canvas.dc);
    const UINT alignment = GetTextAlign(canvas.dc);
    const int mode = GetROP2(canvas.dc);
    DrawImage(canvas, ImageKind::Metafile, MakeMetafileOfDeviceState());
    // A setting that leaked into the playback would show here, as the metafile sets no font, pen
    // or text colour itself.
    EXPECT_TRUE(canvas.picture == fresh.picture) << name;
    // What was there is there again for the texts that follow.
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_FONT), font) << name;
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen) << name;
    EXPECT_EQ(GetTextColor(canvas.dc), ink) << name;
    EXPECT_EQ(GetTextAlign(canvas.dc), alignment) << name;
    EXPECT_EQ(GetROP2(canvas.dc), mode) << name;
  }
}

// Narrower than any excuse, which must still be read whole.
constexpr CRect kNarrowArea(1500, 1500, 2100, 3000);

// Ink of one line of 10-point text that begins at the top-left corner of `kNarrowArea` and runs on past its edge.
void ExpectExcuseAtTopLeft(const ObjectCanvas& canvas, const std::string& what) {
  // Positions are in pixels: the area starts at (100, 100) and is 600 / 15 = 40 wide, and the ink
  // has to pass 180. A height below 16 allows one line of 10-point text, about 13 pixels at 96
  // dots an inch, but not two.
  const CRect ink = canvas.picture.ExtentOf(kBlack);
  const CPoint corner(100, 100);
  EXPECT_TRUE(CRect(corner, CSize(3, 5)).PtInRect(ink.TopLeft())) << what << ": " << ink.left << ", " << ink.top;
  EXPECT_LT(ink.Height(), 16) << what;
  EXPECT_GT(ink.right, 100 + kNarrowArea.Width() / 15 + 40) << what;
}

TEST(MetafileImage, EveryDamageDrawsTheExcuseWholeAtTheTopLeft) {
  const Bytes good = MakeHalfRedMetafile();
  const auto damaged = [&](const char* record) {
    Bytes bits = good;
    const Bytes damage = FromHex(record);
    bits.insert(bits.end() - 6, damage.begin(), damage.end());
    return bits;
  };
  const std::pair<std::string, Bytes> cases[] = {
      {"longer than the file", damaged("FF FF 00 00 13 02 00 00 00 00")},
      {"shorter than its head", damaged("01 00 00 00 13 02")},
      {"a polygon without its points", damaged("04 00 00 00 24 03 FF 7F")},
      {"an object without a place", damaged("04 00 00 00 F0 01 40 00")},
      {"only the header", Bytes(good.begin(), good.begin() + sizeof(METAHEADER))},
      {"cut before its end record", Bytes(good.begin(), good.end() - 6)},
      {"no metafile at all", Bytes(40, 0x41)},
      {"no bits", {}},
  };
  for (const auto& [what, bits] : cases) {
    const auto image = IMAGELIST::CreateImage(ImageKind::Metafile, 1);
    image->SetDataHandle(bits);
    ObjectCanvas canvas;
    image->Draw(canvas.context, kNarrowArea);
    // In the cases made by `damaged` the red record comes before the damage, so the file has to be
    // checked to its end before playback starts.
    EXPECT_EQ(canvas.Count(kRed), 0) << what;
    ExpectExcuseAtTopLeft(canvas, what);
  }
}

TEST(MetafileImage, SaysWhyAFileWillNotDo) {
  const TemporaryFolder folder;
  const std::string good = MakePlaceable(MakeHalfRedMetafile());
  WriteWholeFile(folder / "plain.wmf", good.substr(22));
  WriteWholeFile(folder / "short.wmf", good.substr(0, good.size() - 8));
  for (const auto& [name, message] : {std::pair("missing.wmf", "The specified image file was not found."),
                                      {"plain.wmf", "This type of image format is not allowed."},
                                      {"short.wmf", "The specified image file is corrupt."}}) {
    ExpectMessage(message);
    EXPECT_EQ(GetImageFileCache().GetImage(folder / name), nullptr);
    // The second request fails as well, but only one message is expected.
    EXPECT_EQ(GetImageFileCache().GetImage(folder / name), nullptr);
  }
  EXPECT_EQ(ImageTypeOfFile("a.BMP"), ImageKind::Raster);
  EXPECT_EQ(ImageTypeOfFile("a.png"), std::nullopt);
  ReleaseImageFileCache();
}

TEST(Images, TravelThroughTheClipboard) {
  const TestWindow window;
  const ClipboardScope clipboard(window.hwnd());
  // Emptying the clipboard makes the window its owner. Both images are then placed side by side,
  // and each class has to find its own format.
  EmptyClipboard();
  VIC_IMAGE raster(1);
  raster.SetDataHandle(MakeRedOverBlueDib());
  WMF_IMAGE metafile(2);
  metafile.SetDataHandle(MakeHalfRedMetafile());
  ASSERT_TRUE(raster.CopyToClipboard() && metafile.CopyToClipboard());

  ObjectCanvas canvas;
  EXPECT_EQ(VIC_IMAGE(3).PasteFromClipboard(canvas.dc), CRect(0, 0, 1, 2));
  WMF_IMAGE pasted(4);
  EXPECT_EQ(pasted.PasteFromClipboard(canvas.dc), CRect(0, 0, 384, 384));
  pasted.Draw(canvas.context, kArea);
  EXPECT_EQ(canvas.Count(kRed), kHalfArea);

  // Negative extents state only a ratio, so -2 to -1 gives 384 by 192. Positive ones are in
  // hundredths of a millimetre: 2540 is an inch, here 96 pixels, and 1270 is half of that.
  EXPECT_EQ(GetPastedMetafileSize({MM_ISOTROPIC, -2, -1, nullptr}, {96, 96}), CSize(384, 192));
  EXPECT_EQ(GetPastedMetafileSize({MM_ANISOTROPIC, 2540, 1270, nullptr}, {96, 96}), CSize(96, 48));
}

TEST(Dib, DrawsWholeOrStretched) {
  const uint32_t pixels[] = {0xFF0000, 0x0000FF};
  CDib dib;
  ASSERT_TRUE(dib.Attach(CreateBitmap(2, 1, 1, 32, pixels)));
  const Picture picture({20, 20});
  EXPECT_TRUE(dib.DrawWithPalette(picture.dc()));
  EXPECT_TRUE(dib.Draw(picture.dc(), CRect(10, 10, 20, 20), CRect(1, 0, 2, 1)));
  EXPECT_EQ(picture.At(0, 0), kRed);
  // One blue pixel from the whole drawing at the origin and 10 * 10 from the stretched one make
  // 101.
  EXPECT_EQ(picture.Count(kBlue, {0, 0, 20, 20}), 101);
}

// `images_` holds a stream for a saved image, named by its id. It is declared before `list_`,
// which is built from it and destroyed first.
class ImageListTest : public testing::Test {
 protected:
  Bytes Save(bool is_copy = false) {
    return WrittenBy([&](RECORDARCHIVE& records) { list_.Store(records, is_copy); });
  }
  void Load(std::string_view hex) {
    ReadFrom(
        FromHex(hex), [&](RECORDARCHIVE& records) { ASSERT_TRUE(list_.Load(records)); }, 0);
  }
  std::unique_ptr<FPICTURE> MakePicture(uint32_t id) {
    auto picture = MakeObject<FPICTURE>(kArea, "Logo");
    picture->SetBorder(FrameOfWidth(0));
    picture->SetImageId(id);
    EXPECT_TRUE(picture->AttachImage(list_));
    return picture;
  }

  ComPtr<IStorage> images_ = CreateTemporaryStorage();
  IMAGELIST list_{images_};
};

TEST_F(ImageListTest, SavesUsedImagesOnceAndDropsUnusedOnes) {
  auto picture = MakePicture(list_.AddImage(ImageKind::Raster, MakeRedOverBlueDib())->GetId());
  // Two pictures of one image give one entry in the saved list: kind A0, a length of 4, id 1.
  auto copy = picture->Clone();
  EXPECT_EQ(Save(), FromHex("2A A0 04 00 01 00 00 00 FF"));

  // Taking the bytes away leaves the stream written by the save as the only source.
  list_.FindImage(1)->SetDataHandle({});
  HGLOBAL block = nullptr;
  EXPECT_TRUE(list_.FindImage(1)->CopyToClipboard(&block));  // Fetches the data from the storage.
  GlobalFree(block);

  list_.FindImage(1)->SetDataHandle({});
  picture.reset();
  ObjectCanvas canvas;
  copy->Draw(canvas.context);
  EXPECT_EQ(canvas.Count(kRed), kHalfArea);

  copy.reset();
  // A save as a copy writes an empty list but leaves the storage alone; the plain save after it
  // removes the stream.
  EXPECT_EQ(Save(true), FromHex("2A FF"));
  EXPECT_TRUE(OpenStream(images_, "1"));
  Save();
  EXPECT_FALSE(OpenStream(images_, "1"));
  EXPECT_EQ(list_.GetCount(), 0u);
}

TEST_F(ImageListTest, KeptImageWaitsOutsideTheFileUntilItIsUsedAgain) {
  auto picture = MakePicture(list_.AddImage(ImageKind::Metafile, MakeHalfRedMetafile())->GetId());
  Save();
  EXPECT_EQ(picture->GetImageType(), 0x9F);
  picture.reset();
  Save();
  EXPECT_FALSE(OpenStream(images_, "1"));
  // The id can still be attached although its stream is gone, and the next save writes the stream
  // again.
  picture = MakePicture(1);
  Save();
  EXPECT_TRUE(OpenStream(images_, "1"));
}

TEST_F(ImageListTest, ImageThatCannotBeCopiedFailsTheSave) {
  // This image has neither bytes nor a stream in the storage, so the save has nothing to write for
  // it.
  list_.AppendImage(IMAGELIST::CreateImage(ImageKind::Raster, 5));
  const auto picture = MakePicture(5);
  EXPECT_THROW(Save(), CIntException);
}

TEST_F(ImageListTest, DamagedStreamsAreReportedOnceAndSurviveSaving) {
  for (const char* name : {"7", "4000001"}) COleStreamFile(CreateStream(images_, name)).Write("\xFF\xFF\xFF\xFFx", 5);
  Load("2A A0 04 00 07 00 00 00 A0 04 00 07 00 00 00 9F 04 00 01 09 3D 00 FF");
  // Image 4000001 was loaded too, but does not count towards the highest id.
  EXPECT_EQ(list_.GetHighestId(), 7u);

  const std::array pictures{MakePicture(7), MakePicture(4000001)};
  // Set only after the pictures are attached: the damage is reported when painting, with one
  // message for six paints.
  ExpectMessage("Failed to load from document root image stream");
  for (const auto& picture : pictures) {
    picture->MoveTo(kNarrowArea);
    for (int paint = 0; paint < 3; ++paint) {
      ObjectCanvas canvas;
      picture->Draw(canvas.context);
      ExpectExcuseAtTopLeft(canvas, "image " + std::to_string(*picture->GetImageId()));
    }
  }
  Save();
  EXPECT_TRUE(OpenStream(images_, "7"));
}

TEST_F(ImageListTest, SubstitutedFileIsShownAndSavedInPlaceOfTheImage) {
  const TemporaryFolder folder;
  WriteWholeFile(folder / "logo.WMF", MakePlaceable(MakeHalfRedMetafile()));
  const auto picture = MakePicture(list_.AddImage(ImageKind::Raster, MakeRedOverBlueDib())->GetId());
  // The picture is called "Logo": "LOGO" matches without regard to case, while "Log", only a part
  // of the name, must not.
  picture->SetValueFromList({.texts = {}, .pictures = {{"LOGO", folder / "logo.WMF"}, {"Log", "other.wmf"}}});

  ObjectCanvas canvas;
  picture->Draw(canvas.context);
  EXPECT_EQ(canvas.picture.Count(kRed, kLeftHalf), kHalfArea);
  WrittenBy([&](RECORDARCHIVE& records) { picture->Write(records, TagOf(ObjectType::Picture)); });
  // F6 FF FF FF is -10 in little-endian order, the name of the stream checked next; image 1 is no
  // longer listed.
  EXPECT_EQ(Save(), FromHex("2A 9F 04 00 F6 FF FF FF FF"));
  EXPECT_TRUE(OpenStream(images_, "-10"));
  ReleaseImageFileCache();
}

}  // namespace
