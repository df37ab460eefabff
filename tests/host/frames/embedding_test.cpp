// A form inside another program's document.

#include <functional>

#include "framework/base/text.h"
#include "framework/io/compound_file.h"
#include "host/frames/in_place_frame.h"
#include "model/document/file/form_file.h"
#include "model/system/user_settings.h"
#include "peers/ole_container/ole_container.h"
#include "resources/command_ids.h"
#include "resources/framework_ids.h"
#include "support/compound_file_bytes.h"
#include "support/filler_test.h"

namespace {

// The value matters only in that registering the class and embedding an object use the same one.
constexpr CLSID kFormClass{0x51B7C0DE, 0x1234, 0x4321, {0x81, 1, 2, 3, 4, 5, 6, 7}};
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Plays both sides of OLE embedding in one process. The container object holds the site, its
// windows and the object's place, while the filler's own template makes the document behind the
// object. Tests act through the container or through COM interfaces, then look at both the
// container's flags and the document.
class EmbeddingTest : public FillerTest {
 protected:
  EmbeddingTest() {
    settings_ = {};
    settings_.win_height = 600;
    settings_.standard_bar = {.show = true, .rect = {0, 40, 400, 70}};
    settings_.format_bar = {.show = true, .rect = {0, 70, 400, 100}};
    settings_.format_bar_preference = FormatToolbarMode::Always;

    // The template has to know its in-place frame class before it's connected to the class id
    // through which the container creates objects.
    kind_.SetServerInfo(RuntimeClass<IPFRAME>());
    EXPECT_TRUE(app_.template_server().ConnectTemplate(kFormClass, kind_, CLSCTX_INPROC_SERVER));

    form_.Label("Order", {7200, 0, 9000, 400});
    form_.Box({0, 0, 6120, 1440}).Fill(kRed);
    form_.Text("Name", {720, 1800, 5040, 2400}).Font("Arial", 24).Ink(kBlue);
    form_.NewPage();
    // The second page is blue all over, so any blue in a picture of the empty form would show that
    // the wrong page was drawn.
    form_.Box({0, 0, 12240, 15840}).Fill(kBlue);
    // The page of 12240 by 15840 units is 8.5 by 11 inches, or 816 by 1056 pixels at 96 per inch.
    // This place is 408 by 528, which makes the zoom 50.
    container_->position = {CPoint(20, 20), CSize(408, 528)};  // Half size.
  }

  ~EmbeddingTest() override {
    // Closing without saving comes before Drop, so that changes a test left behind are thrown away
    // and not written back.
    if (container_->object()) container_->object()->Close(OLECLOSE_NOSAVE);
    container_->Drop();
    settings_ = original_settings_;
  }

  void EmbedForm() { EmbedForm(storage_); }
  void EmbedForm(const ComPtr<IStorage>& storage) {
    form_.Save(form_path_);
    // A form file is itself a compound file, so copying its whole root into the container's
    // storage gives just what an embedded object loads from.
    ASSERT_EQ(OpenCompoundFile(form_path_)->CopyTo(0, nullptr, nullptr, storage), S_OK);
    Embed(storage);
  }

  void Embed(const ComPtr<IStorage>& storage, bool is_new = false) {
    ASSERT_EQ(container_->Embed(kFormClass, storage, is_new), S_OK);
    // The template lists its documents in order of creation, so the last one belongs to the object
    // just made. A failed Embed returns before this and leaves document_ alone.
    document_ = dynamic_cast<FILLDOCUMENT*>(kind_.documents().back());
  }

  void Activate(LONG verb = OLEIVERB_PRIMARY) {
    ASSERT_EQ(container_->DoVerb(verb), S_OK);
    // Activation continues in posted messages and idle work, toolbars included, so both are run
    // before a test looks at the result.
    PumpMessages();
    app_.OnIdle();
    PumpMessages();
  }

  void Deactivate() { ASSERT_EQ(container_->object().Query<IOleInPlaceObject>()->InPlaceDeactivate(), S_OK); }

  // What the container gets when it copies the object, as for the clipboard.
  ComPtr<IStorage> CopyOfObject() const {
    FORMATETC format{static_cast<CLIPFORMAT>(RegisterClipboardFormat("Embed Source")), nullptr, DVASPECT_CONTENT, -1,
                     TYMED_ISTORAGE};
    STGMEDIUM copy{};
    EXPECT_EQ(container_->object().Query<IDataObject>()->GetData(&format, &copy), S_OK);
    // Taken before ReleaseStgMedium, which gives up the medium's own reference to the storage.
    ComPtr<IStorage> storage(copy.pstg);
    ReleaseStgMedium(&copy);
    return storage;
  }

  // The open document that a program linked to that file reaches, through the table of running objects.
  static ComPtr<IUnknown> RunningFormAt(const std::string& path) {
    ComPtr<IRunningObjectTable> running;
    ComPtr<IMoniker> name;
    ComPtr<IUnknown> form;
    EXPECT_EQ(GetRunningObjectTable(0, running.put()), S_OK);
    EXPECT_EQ(CreateFileMoniker(ToWide(path).c_str(), name.put()), S_OK);
    EXPECT_EQ(running->GetObject(name, form.put()), S_OK);
    return form;
  }

  // What another run of the container would find in that storage.
  std::string NameStoredIn(const ComPtr<IStorage>& storage) {
    // The live object is closed unsaved first, so the text can come only from the storage.
    // Afterwards the container holds the new object and document_ is its document.
    container_->object()->Close(OLECLOSE_NOSAVE);
    Embed(storage);
    return TextOf("Name");
  }

  // Needs a form that is active in place, as there is no such frame otherwise.
  IPFRAME& frame() const { return dynamic_cast<IPFRAME&>(*document_->GetInPlaceFrame()); }
  CRect PlaceOf(const CWnd& window, HWND parent) const {
    CRect rect = window.GetWindowRect();
    // Treats the rectangle as its two corner points and turns them from screen coordinates into
    // those of the parent.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  USERSETTINGS& settings_ = GetUserSettings();
  // A copy made before the constructor's body changes the settings. They are global, so the
  // destructor puts this copy back for the tests that follow.
  const USERSETTINGS original_settings_ = settings_;
  CDocTemplate& kind_ = *app_.templates().front();
  const ComPtr<IStorage> storage_ = MemoryCompoundFile().storage();
  const ComPtr<OleContainer> container_{new OleContainer};
};

TEST_F(EmbeddingTest, ThePictureIsTheFirstPageAtAnySize) {
  EmbedForm();
  // The view moves on to the blue page, yet the picture must stay with the first.
  view().SetCurrentPage(2);
  // In hundredths of a millimetre: 8.5 inches times 2540 is 21590, and 11 times 2540 is 27940.
  EXPECT_EQ(container_->GetExtent(), CSize(21590, 27940));
  for (const int pixels_per_inch : {20, 96}) {
    const Picture picture = container_->DrawObject({pixels_per_inch * 17 / 2, pixels_per_inch * 11});
    // This point is 4 inches across and 0.75 down, or 5760 by 1080 form units, just inside the red
    // box that ends at 6120 by 1440. The next one, at 4.5 inches or 6480 units, lies to the right
    // of the box.
    EXPECT_EQ(picture.At(pixels_per_inch * 4, pixels_per_inch * 3 / 4), kRed);
    EXPECT_NE(picture.At(pixels_per_inch * 9 / 2, pixels_per_inch / 2), kRed);
    EXPECT_EQ(picture.Count(kBlue, {CPoint(), picture.size()}), 0);
  }
}

TEST_F(EmbeddingTest, AFormIsFilledInPlaceDeactivatedAndSaved) {
  EmbedForm();
  Activate();
  ASSERT_TRUE(container_->in_place && container_->ui_active && container_->active_object);
  EXPECT_EQ(PlaceOf(view(), container_->page()), container_->position);
  EXPECT_EQ(view().GetZoom(), 50);
  EXPECT_EQ(document_->GetContainerFrame(), container_->frame());
  Type("WWW");

  // Counting starts afresh, so a change reported below must come from leaving the form.
  container_->changes = 0;
  Deactivate();
  EXPECT_FALSE(container_->in_place || container_->ui_active || container_->active_object);
  EXPECT_EQ(GetWindow(container_->page(), GW_CHILD), nullptr);
  // The frame's first child has no sibling, so the toolbars placed beside it are gone.
  EXPECT_EQ(GetWindow(GetWindow(container_->frame(), GW_CHILD), GW_HWNDNEXT), nullptr);
  EXPECT_GT(container_->changes, 0);
  // At this size a pixel is 15 form units, so the Name field from 720, 1800 to 5040, 2400 covers
  // 48, 120 to 336, 160. Its blue ink there shows that the picture has the typed text.
  EXPECT_GT(container_->DrawObject({816, 1056}).Count(kBlue, {48, 120, 336, 160}), 50);

  Activate();
  EXPECT_EQ(TextOf("Name"), "WWW");
  Press(VK_END);
  Type(" Ada");
  const auto persistent = container_->object().Query<IPersistStorage>();
  // For IsDirty, S_OK means there are unsaved changes and S_FALSE means there are none. Both are
  // success codes, so they must be compared exactly.
  EXPECT_EQ(persistent->IsDirty(), S_OK);
  ASSERT_EQ(container_->SaveObject(), S_OK);
  EXPECT_EQ(persistent->IsDirty(), S_FALSE);
  EXPECT_EQ(NameStoredIn(storage_), "WWW Ada");
}

// The container may save the form, or take a copy of it, while the user is typing in a field. It gets what has been
// typed, and the typing goes on from the same caret and selection; what is typed next counts as a change again.
TEST_F(EmbeddingTest, TheContainerTakesWhatIsBeingTypedAndTheTypingGoesOn) {
  const auto left = [](int times, std::initializer_list<WORD> modifiers = {}) {
    for (int time = 0; time < times; ++time) Press(VK_LEFT, modifiers);
  };
  // "then" is typed after the container has taken the form, "stored" is what the container must
  // have got, and "typed" is what the field must hold at the end.
  struct Case {
    const char* what;
    std::function<void()> type;
    const char* then;
    const char* stored;
    const char* typed;
  };
  // Four steps left of the end of Ann Lee is right after Ann, so e gives Anne Lee. A caret moved
  // to the end would give Ann Leee. In the last case Lee is selected, and Bo must replace it.
  const Case cases[] = {
      {"at the end", [] { Type("Ann"); }, " Lee", "Ann", "Ann Lee"},
      {"in the middle", [&] { Type("Ann Lee"), left(4); }, "e", "Ann Lee", "Anne Lee"},
      {"over a selection", [&] { Type("Ann Lee"), left(3, {VK_SHIFT}); }, "Bo", "Ann Lee", "Ann Bo"},
  };
  // A snapshot, because the storage the container saves into stays in use by the object
  // afterwards.
  const auto copy_of = [](const ComPtr<IStorage>& storage) {
    ComPtr<IStorage> copy = MemoryCompoundFile().storage();
    EXPECT_EQ(storage->CopyTo(0, nullptr, nullptr, copy), S_OK);
    return copy;
  };
  // Each gives a storage that holds what the container took, as it was then.
  const std::pair<const char*, std::function<ComPtr<IStorage>(const ComPtr<IStorage>&)>> roads[] = {
      {"the container saves",
       [&](const ComPtr<IStorage>& storage) {
         const auto persistent = container_->object().Query<IPersistStorage>();
         EXPECT_EQ(persistent->IsDirty(), S_OK);
         EXPECT_EQ(container_->SaveObject(), S_OK);
         EXPECT_EQ(persistent->IsDirty(), S_FALSE);
         return copy_of(storage);
       }},
      {"the container takes a copy", [&](const ComPtr<IStorage>&) { return CopyOfObject(); }},
  };
  for (const auto& [road, take] : roads) {
    for (const auto& [what, type, then, stored, typed] : cases) {
      // Each of the six combinations starts from a storage of its own, so no text carries over.
      const ComPtr<IStorage> storage = MemoryCompoundFile().storage();
      EmbedForm(storage);
      Activate();
      type();
      const ComPtr<IStorage> taken = take(storage);
      Type(then);
      EXPECT_EQ(container_->object().Query<IPersistStorage>()->IsDirty(), S_OK) << road << ", " << what;
      Deactivate();
      // The live document is read before NameStoredIn, which closes it and embeds another in its
      // place.
      EXPECT_EQ(TextOf("Name"), typed) << road << ", " << what;
      EXPECT_EQ(NameStoredIn(taken), stored) << road << ", " << what;
      container_->object()->Close(OLECLOSE_NOSAVE);
    }
  }
}

TEST_F(EmbeddingTest, TheClipboardKeysWorkInPlace) {
  EmbedForm();
  Activate();
  Type("Ada");
  Press(VK_HOME, {VK_SHIFT});
  Press(VK_INSERT, {VK_CONTROL});
  // End drops the selection. Without it the paste would replace Ada with itself, and the text
  // would stay Ada.
  Press(VK_END);
  Press('V', {VK_CONTROL});
  Deactivate();
  EXPECT_EQ(TextOf("Name"), "AdaAda");
}

TEST_F(EmbeddingTest, SavingUnderAnotherNameMovesTheFormToTheNewStorage) {
  EmbedForm();
  Activate();
  Type("Ada");
  const auto persistent = container_->object().Query<IPersistStorage>();
  const ComPtr<IStorage> other = MemoryCompoundFile().storage();
  // The order COM lays down for Save As: write to the new storage, let go of the old one, then
  // hand over the new one. After that the document must work in the new storage.
  ASSERT_EQ(OleSave(persistent, other, FALSE), S_OK);
  ASSERT_EQ(persistent->HandsOffStorage(), S_OK);
  ASSERT_EQ(persistent->SaveCompleted(other), S_OK);
  EXPECT_EQ(document_->GetRootStorage(), other.get());
  EXPECT_EQ(NameStoredIn(other), "Ada");
}

TEST_F(EmbeddingTest, ACopyForAnotherContainerHasWhatWasTyped) {
  EmbedForm();
  Activate();
  Type("Ada");
  // The copy is taken as the argument, before NameStoredIn closes the object, and must remain
  // usable after that.
  EXPECT_EQ(NameStoredIn(CopyOfObject()), "Ada");
}

TEST_F(EmbeddingTest, TheContainerLearnsWhichFormatsTheFormComesIn) {
  EmbedForm();
  Activate();
  ComPtr<IEnumFORMATETC> formats;
  ASSERT_EQ(container_->object().Query<IDataObject>()->EnumFormatEtc(DATADIR_GET, formats.put()), S_OK);
  FORMATETC got[3]{};
  ULONG count = 0;
  // More formats are asked for than exist, so the answer is S_FALSE with a count of 2. Further
  // down the count may be null because a single format is asked for.
  EXPECT_EQ(formats->Next(3, got, &count), S_FALSE);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(got[0].cfFormat, RegisterClipboardFormat("Embed Source"));
  EXPECT_EQ(got[0].tymed, TYMED_ISTORAGE);
  EXPECT_EQ(got[1].cfFormat, CF_METAFILEPICT);
  EXPECT_EQ(got[1].tymed, TYMED_MFPICT);
  EXPECT_EQ(formats->Next(1, got, nullptr), S_FALSE);

  EXPECT_EQ(formats->Reset(), S_OK);
  EXPECT_EQ(formats->Skip(1), S_OK);
  ComPtr<IEnumFORMATETC> copy;
  ASSERT_EQ(formats->Clone(copy.put()), S_OK);
  // One format is left after the first Skip, so skipping two falls short. The clone keeps its own
  // position and still gives the second format.
  EXPECT_EQ(formats->Skip(2), S_FALSE);
  EXPECT_EQ(copy->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].cfFormat, CF_METAFILEPICT);
}

TEST_F(EmbeddingTest, TheToolbarsGoWhereTheyWereInTheMainWindow) {
  struct Case {
    CRect standard, format;
    bool at_top;
    bool standard_is_upper;
  };
  // With a main window height of 600, bars at 40 to 100 go to the top border and bars at 500 to
  // 560 to the bottom. The last case has upright bars at the left side, which go to the bottom
  // too. Within a border, the bar that was higher stays higher.
  const Case cases[] = {
      {{0, 40, 400, 70}, {0, 70, 400, 100}, true, true},
      {{0, 70, 400, 100}, {0, 40, 400, 70}, true, false},
      {{0, 500, 400, 530}, {0, 530, 400, 560}, false, false},
      {{0, 40, 30, 200}, {0, 210, 30, 400}, false, true},
  };
  EmbedForm();
  for (const Case& each : cases) {
    // The positions are set before activation because that is when the bars are laid out.
    // Deactivating at the end of each round lets the next one start over.
    settings_.standard_bar.rect = each.standard;
    settings_.format_bar.rect = each.format;
    Activate();
    DesktopTools& tools = frame().tools();
    EXPECT_EQ(container_->border.top > 0, each.at_top);
    EXPECT_EQ(container_->border.bottom > 0, !each.at_top);
    EXPECT_EQ(tools.standard_bar().GetWindowRect().top < tools.format_bar().GetWindowRect().top,
              each.standard_is_upper);
    Deactivate();
  }
}

TEST_F(EmbeddingTest, TheToolbarsFollowTheirCommandsAndTheContainer) {
  // A floating bar takes no room from the container, so border.top can fall to 0 below once the
  // standard bar alone is hidden.
  settings_.format_bar.floating = true;
  EmbedForm();
  Activate();
  DesktopTools& tools = frame().tools();
  const auto shown = [&] { return tools.standard_bar().IsWindowVisible() + tools.format_bar().IsWindowVisible(); };
  EXPECT_EQ(shown(), 2);

  // The form stays in place but gives up the user interface, and its bars must go with it,
  // floating or not.
  container_->object().Query<IOleInPlaceObject>()->UIDeactivate();
  app_.OnIdle();
  EXPECT_EQ(shown(), 0);
  Activate(OLEIVERB_UIACTIVATE);
  EXPECT_EQ(shown(), 2);

  SendCommand(ID_VIEW_TOOLBAR);
  EXPECT_EQ(container_->border.top, 0);
  // A container that refuses the room keeps the docked bar from showing, even when the command
  // asks for it.
  container_->lends_border = false;
  SendCommand(ID_VIEW_TOOLBAR);
  EXPECT_FALSE(tools.standard_bar().IsWindowVisible());
}

TEST_F(EmbeddingTest, ANewFormIsResizedByItsHandles) {
  Embed(storage_, true);
  // A new form is 6 by 2 inches: 15240 and 5080 divided by 2540. At 96 pixels per inch that is 576
  // by 192, so the place set next is half size.
  EXPECT_EQ(container_->GetExtent(), CSize(15240, 5080));
  container_->position = {CPoint(20, 20), CSize(288, 96)};
  Activate();
  // The object's lower right corner is at 308, 116, so the drag starts just outside it, on the
  // handle. Moving by 288 and 96 doubles both sides, and the zoom goes from 50 to 100.
  Drag(container_->page(), {310, 118}, {598, 214});
  EXPECT_EQ(PlaceOf(view(), container_->page()), CRect(CPoint(20, 20), CSize(576, 192)));
  EXPECT_EQ(view().GetZoom(), 100);
}

TEST_F(EmbeddingTest, WhereItCannotBeActiveInPlaceItOpensInItsOwnWindow) {
  container_->allows_in_place = false;
  EmbedForm();
  // This verb insists on activation in place and fails when the container forbids it. The primary
  // verb opens a separate window.
  EXPECT_EQ(container_->DoVerb(OLEIVERB_UIACTIVATE), E_FAIL);
  Activate();
  ASSERT_TRUE(container_->open);
  SetForegroundWindow(view().GetParentFrame()->hwnd());
  Type("Ada");

  container_->fails_to_save = true;
  // When the container can't save, Close must fail and leave the form open with its text. The
  // second attempt then stores Ada and ends the document.
  EXPECT_EQ(container_->object()->Close(OLECLOSE_SAVEIFDIRTY), E_FAIL);
  container_->fails_to_save = false;
  EXPECT_EQ(container_->object()->Close(OLECLOSE_SAVEIFDIRTY), S_OK);
  EXPECT_TRUE(container_->closed && !container_->open && !document_);
  EXPECT_EQ(container_->DoVerb(OLEIVERB_SHOW), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(NameStoredIn(storage_), "Ada");
}

TEST_F(EmbeddingTest, ACarelessContainerLosesNothingAndLeavesNothing) {
  EmbedForm();
  Activate();
  Type("Ada");
  // The container's windows vanish without any deactivation. The document must outlive its view,
  // and dropping the object must still leave the typed text in the storage, though the test never
  // asks for a save.
  container_->DestroyWindows();
  ASSERT_TRUE(document_);
  EXPECT_FALSE(container_->in_place);
  container_->Drop();
  EXPECT_FALSE(document_);
  Embed(storage_);
  EXPECT_EQ(TextOf("Name"), "Ada");
}

TEST_F(EmbeddingTest, AStorageWithoutAFormIsRefused) {
  ExpectMessage("Failed to open");
  // Calls the container directly, since the fixture's Embed expects success. The storage is still
  // empty here, and no document may be left from the attempt.
  EXPECT_EQ(container_->Embed(kFormClass, storage_), E_FAIL);
  container_->Drop();
  EXPECT_TRUE(kind_.documents().empty());
}

TEST_F(EmbeddingTest, LinksFindAnOpenFormByItsPath) {
  ComPtr<IRunningObjectTable> running;
  ComPtr<IMoniker> name;
  ASSERT_EQ(GetRunningObjectTable(0, running.put()), S_OK);
  ASSERT_EQ(CreateFileMoniker(ToWide(form_path_).c_str(), name.put()), S_OK);
  // The table is asked directly, because RunningFormAt expects to find the form, and here its
  // absence before opening and after closing matters as well.
  EXPECT_EQ(running->IsRunning(name), S_FALSE);
  OpenForm();
  EXPECT_EQ(running->IsRunning(name), S_OK);
  document_->OnCloseDocument();
  EXPECT_EQ(running->IsRunning(name), S_FALSE);
}

// A program that links to an open form may have it save itself into another file, in which the document then goes on
// working and which it holds open. The counter of a form with a number that counts is that file's from then on.
TEST_F(EmbeddingTest, AFormThatALinkSavedElsewhereCountsInTheFileItWorksIn) {
  form_.Number("Serial").Default("100").AutoIncrement();
  form_.summary().title = "Orders";  // Its entry fills the directory's sector, so the counter's needs another.
  OpenForm();
  EXPECT_EQ(TextOf("Serial"), "101");
  ComPtr<IUnknown> running_form = RunningFormAt(form_path_);
  ASSERT_TRUE(running_form);
  const std::string saved = folder_ / "saved.vlm";
  // TRUE asks the document to go on in the new file, and FALSE would merely write a copy.
  ASSERT_EQ(running_form.Query<IPersistFile>()->Save(ToWide(saved).c_str(), TRUE), S_OK);
  running_form.reset();

  SendCommand(ID_CLEAR_VALUES);  // The new file has counted nothing yet.
  EXPECT_EQ(TextOf("Serial"), "101");
  // The counter is 2 while 101 is taken and falls back to 1 when that number is returned, as the
  // last check shows.
  EXPECT_EQ(FDOCUMENT::ReadCounter(*document_->GetRootStorage()), 2u);
  SendCommand(ID_CLEAR_VALUES);  // Gives the number back and takes it again.
  EXPECT_EQ(TextOf("Serial"), "101");
  EXPECT_EQ(FDOCUMENT::ReadCounter(*OpenCompoundFile(form_path_)), 2u);  // The form file's number stays taken.

  SendCommand(ID_FILE_CLOSE);  // Gives it back.
  const std::string file = ReadWholeFile(saved);
  EXPECT_THAT(CompoundFileBytes(Bytes(file.begin(), file.end())).Leftovers(), testing::IsEmpty());
  const ComPtr<IStorage> storage = OpenCompoundFile(saved);
  EXPECT_TRUE(OpenStream(storage.get(), kCounterStream));
  EXPECT_EQ(FDOCUMENT::ReadCounter(*storage), 1u);
}

// A program that links to a data file may have the document save itself, into that file or another. Whatever it
// names is written as the user's Save Data would write it: the values, in a data file that names the form. The form
// file is never written.
TEST_F(EmbeddingTest, ALinkSavesADataFileAsADataFile) {
  const std::string data_path = folder_ / "mine.vld";
  const std::string copy_path = folder_ / "copy.vld";
  const std::string other_path = folder_ / "other.vld";
  // Selects from the end back to the start, so the new text replaces the old value whatever the
  // caret's position was.
  const auto type_over = [](std::string_view text) {
    Press(VK_END);
    Press(VK_HOME, {VK_SHIFT});
    Type(text);
  };
  OpenForm();
  type_over("Ann");
  ExpectFileDialog(data_path);
  SendCommand(ID_FILE_SAVE);
  SendCommand(ID_FILE_CLOSE);
  // Kept for comparison after all the saving below, to show that the form file hasn't changed by a
  // byte.
  const std::string form_file = ReadWholeFile(form_path_);
  ASSERT_TRUE(Open(data_path));
  app_.OnIdle();  // Links find it under the data file's path.
  ComPtr<IUnknown> running_form = RunningFormAt(data_path);
  ASSERT_TRUE(running_form);
  ComPtr<IPersistFile> link = running_form.Query<IPersistFile>();
  const auto current_file = [&] {
    LPOLESTR path = nullptr;
    // GetCurFile hands over a string that the caller must free with CoTaskMemFree, which accepts
    // null.
    EXPECT_EQ(link->GetCurFile(&path), S_OK);
    const std::string narrow = path ? ToNarrow(path) : std::string();
    CoTaskMemFree(path);
    return narrow;
  };

  type_over("Bob");  // Still being typed.
  EXPECT_EQ(link->IsDirty(), S_OK);
  // Without a name the document saves into its current file, and the text still being typed has to
  // be included.
  ASSERT_EQ(link->Save(nullptr, TRUE), S_OK);
  EXPECT_EQ(link->SaveCompleted(nullptr), S_OK);
  EXPECT_EQ(link->IsDirty(), S_FALSE);
  EXPECT_EQ(current_file(), data_path);
  EXPECT_EQ(FILLDOCUMENT::GetFormNameOfDataFile(data_path), form_path_);

  type_over("Cy");
  ASSERT_EQ(link->Save(ToWide(copy_path).c_str(), FALSE), S_OK);
  EXPECT_EQ(link->IsDirty(), S_OK);  // A copy keeps nothing for the document.
  EXPECT_EQ(current_file(), data_path);
  EXPECT_EQ(FILLDOCUMENT::GetFormNameOfDataFile(copy_path), form_path_);

  // With TRUE the document moves on: the new file becomes its current one and it has no unsaved
  // changes left, unlike after the copy above.
  ASSERT_EQ(link->Save(ToWide(other_path).c_str(), TRUE), S_OK);
  EXPECT_EQ(link->SaveCompleted(ToWide(other_path).c_str()), S_OK);
  EXPECT_EQ(link->IsDirty(), S_FALSE);
  EXPECT_EQ(current_file(), other_path);
  EXPECT_EQ(FILLDOCUMENT::GetFormNameOfDataFile(other_path), form_path_);
  EXPECT_TRUE(document_->IsDataFile());
  EXPECT_EQ(link->Save(ToWide(form_path_).c_str(), TRUE), E_FAIL);  // The values are no form.
  EXPECT_EQ(current_file(), other_path);
  // The outside references are given up before the document is closed.
  link.reset();
  running_form.reset();

  EXPECT_EQ(ReadWholeFile(form_path_), form_file);
  SendCommand(ID_FILE_CLOSE);
  // Cy was written to the copy and to the other file, while the first data file must still hold
  // Bob from the earlier save.
  for (const auto& [path, expected] : {std::pair{data_path, "Bob"}, {copy_path, "Cy"}, {other_path, "Cy"}}) {
    ASSERT_TRUE(Open(path)) << path;
    EXPECT_EQ(TextOf("Name"), expected) << path;
    SendCommand(ID_FILE_CLOSE);
  }
}

}  // namespace
