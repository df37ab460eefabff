#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fielddata/text/text_style.h"
#include "framework/base/geometry.h"
#include "framework/base/object.h"
#include "framework/gdi/gdi_objects.h"
#include "model/attributes/attribute_tables.h"
#include "model/attributes/border.h"
#include "model/attributes/char_format.h"
#include "model/attributes/shade.h"
#include "model/attributes/shadow.h"
#include "model/objects/core/object_type.h"
#include "model/objects/core/rotation.h"
#include "model/objects/core/tracker_handles.h"
#include "model/records/record_archive.h"

class CWnd;
class DATATYPE;
class DRAWCONTEXT;
class FCONTAINER;
class FDOCUMENT;
class FIELDVALUES;
class FOBJLIST;
class FRAMEPIECE;
class ObjectView;
struct Substitutions;
class TYPEFACETABLE;

// The section that opens every object record.
inline constexpr RecordTag kBaseSection = 1;

// How deep a file may nest groups or chain style sources; both are followed by recursion.
inline constexpr int kMaxObjectDepth = 256;

// What `GetEditorState` answers when there is no further word to check.
inline constexpr uint8_t kNoEditorState = 5;

enum class SelectionState : uint16_t { Unselected, Selected };

// The kinds are in the order of the value's alternatives.
enum class PropertyKind : uint8_t { DataType = 1, ListValues, HelpText, LineHeight };
using PropertyValue = std::variant<DATATYPE*, FIELDVALUES*, const std::string*, uint16_t>;

using FontVisitor = std::function<void(const LOGFONT&)>;

// Anything that stands on a page. Rectangles and points are page twips unless they are called device units.
class FORMOBJ : public CObject {
 public:
  FORMOBJ(const FORMOBJ&) = delete;
  FORMOBJ& operator=(const FORMOBJ&) = delete;

  virtual ObjectType GetType() const = 0;

  // Making and copying.

  // Gives the object its default parts. It follows construction.
  virtual bool CreateParts() { return true; }
  bool InitWithBorder(const BORDER& frame);
  // A deep copy that is in no list; null when it cannot be made.
  virtual std::unique_ptr<FORMOBJ> Clone() const { return nullptr; }
  // Copies the page, the style source and the geometry.
  virtual void CopyBaseAttributes(const FORMOBJ& source);
  // Turns the object into a preview of its attributes.
  virtual void MakeSample();

  // Records. A class writes and reads its whole record, whose tag `Read` finds consumed; these two do the same for the
  // base section. `typefaces` is the file's own table, to which stored typeface indices refer.

  virtual void Write(RECORDARCHIVE& records, RecordTag tag);
  virtual void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces);
  // False when the record read could not make the object, as a table without rows; the list that reads it leaves it
  // out, as it does with a record of a kind that it does not know.
  virtual bool IsUsable() const { return true; }
  // Takes the attributes that a compact file gave as indices from the file's tables.
  virtual void ApplyAttributeIndices();

  // Place.

  uint16_t GetPage() const { return page_; }  // From 1; 0 until the object is placed.
  virtual void SetPage(uint16_t page) { page_ = page; }
  FORMOBJ* GetNext() const { return next_; }
  FORMOBJ* GetPrev() const { return previous_; }

  // Names.

  virtual std::string GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The prefix of the class's numbered names; empty when it has none.
  virtual std::string MakeDefaultName() const { return {}; }
  virtual std::string MakeNumberedName(int16_t number) const;
  virtual uint16_t GetNameNumber(std::string_view name) const;
  virtual bool IsDefaultStyleName(std::string_view name) const;
  // The id of the message that says why the name is not acceptable, or 0.
  virtual UINT CheckName(std::string_view name) const;
  // Whether the name may be used; tells the user when not. It may tidy the name's case and blanks.
  virtual bool ValidateName(std::string& /*name*/, FDOCUMENT& /*document*/) const { return true; }

  // Attributes. A getter answers nothing when the class has no such attribute, and the style source's attribute while
  // there is a style source. A setter ends that link.

  virtual std::optional<BORDER> GetBorder() const { return std::nullopt; }
  virtual std::optional<BASICSHADE> GetShade() const { return std::nullopt; }
  virtual std::optional<SHADOW> GetShadow() const { return std::nullopt; }
  virtual std::optional<CHARFORMAT> GetCharFormat() const { return std::nullopt; }
  virtual std::optional<uint8_t> GetTextOption() const { return std::nullopt; }  // The alignment.
  virtual std::optional<PropertyValue> GetProperty(PropertyKind) const { return std::nullopt; }
  uint16_t GetLineHeight() const;  // That property, or `kAutomaticLineHeight`.
  // The numbers of the object's script events.
  virtual std::vector<int> GetPropertyKinds() const { return {}; }
  size_t GetPropertyKindCount() const { return GetPropertyKinds().size(); }

  virtual void SetBorder(const BORDER&) {}
  virtual void SetShade(const BASICSHADE&) {}
  virtual void SetShadow(const SHADOW&) {}
  virtual void SetCharFormat(const CHARFORMAT&) {}
  // Sets the format that the object was stored with, as opposed to one that the user chose.
  virtual void ApplyCharFormat(const CHARFORMAT& format) { SetCharFormat(format); }
  virtual void SetTextOption(uint8_t) {}
  virtual void SetProperty(PropertyKind, const PropertyValue&) {}

  // Set the attribute and show the change; false when the object has no such attribute.
  virtual bool RefreshCharFormat(const CHARFORMAT& format, ObjectView* view);
  virtual bool RefreshTextOption(uint8_t option, ObjectView* view);

  // Describes every font that the object uses.
  virtual void NotifyCharFormat(const FontVisitor& visit) const;
  virtual bool SetValueFromList(const Substitutions&) { return true; }

  virtual FORMOBJ* GetStyleSource() const { return style_source_; }
  virtual void SetStyleSource(FORMOBJ* source) { style_source_ = source; }
  // Ends the link and keeps the look. Does nothing without a style source.
  virtual void DetachStyleSource();
  virtual void ClearStyleSource();

  bool IsHidden() const { return hidden_ && CanHide(); }
  void SetHidden(bool hidden) { hidden_ = hidden; }
  virtual bool CanHide() const { return false; }

  // Geometry.

  virtual CRect GetRect() const { return rect_; }
  virtual CRect GetBounds() const { return rect_; }
  virtual CRect GetRotatedBounds() const;
  virtual CRect GetLineRect(const DRAWCONTEXT& context) const;  // Out to the frame's outer edge.
  virtual CRect GetRotatedExtent(const DRAWCONTEXT& context) const;
  virtual CRect GetExtentRect(const DRAWCONTEXT& context) const;   // Inside the frame.
  virtual CRect GetContentRect(const DRAWCONTEXT& context) const;  // Where text goes.
  virtual CSize GetMaxSize(DRAWCONTEXT& context) const;
  virtual bool IsInsideRect(const CRect& rect) const;

  // Normalizes the rectangle, and pulls in edges so far off any page that arithmetic on them could overflow.
  virtual void SetRect(const CRect& rect);
  // As `SetRect`, and whatever belongs to the object follows.
  virtual void MoveTo(const CRect& rect) { SetRect(rect); }

  uint16_t GetAngle() const { return angle_; }  // In tenths of a degree.
  void SetAngle(uint16_t angle);
  const ROTATION& GetRotation() const { return rotation_; }
  // Nothing when the object cannot be turned together with texts.
  virtual std::optional<uint16_t> GetTextRotation() const { return 0; }
  // Turns a device rectangle as the last `GetRegion` turned the object.
  [[nodiscard]] CRect RotateRect(const CRect& rect) const;
  [[nodiscard]] static CRect RotateRectBy(const CRect& rect, const ROTATION& rotation);

  // In device units: all that the object covers, its shadow included.
  virtual CRect GetInvalidRect(const DRAWCONTEXT& context, bool with_handles) const;
  // The same in twips on the page.
  CRect GetCoveredRect(const DRAWCONTEXT& context, bool with_handles) const;
  virtual CRgn GetRegion(const DRAWCONTEXT& context, bool with_handles, std::array<CPoint, 4>* corners = nullptr) const;
  virtual bool HitTest(const DRAWCONTEXT& context, CPoint device_point) const;
  // The object that a click at the point is meant for. Plain objects let clicks through.
  virtual FORMOBJ* ObjectAt(const DRAWCONTEXT& /*context*/, CPoint /*device_point*/) { return nullptr; }

  // Drawing.

  virtual bool Draw(DRAWCONTEXT& context) = 0;
  virtual bool IsDrawnIn(const DRAWCONTEXT& context) const;
  // Has the object redrawn on the view, and on the document's other views when that one is active.
  virtual void Invalidate(ObjectView* view);

  // Printing as rules.

  virtual bool HasSimpleStyle() const;
  virtual bool HasComplexStyle() const { return !HasSimpleStyle(); }
  virtual bool FillsRect() const { return true; }
  virtual std::unique_ptr<FRAMEPIECE> AddFramePieces(const DRAWCONTEXT& context) const;
  // In piece units; nothing when rules can print the whole object.
  virtual std::optional<CRect> GetComplexStyleRect(const DRAWCONTEXT& context) const;

  // Selection and the tracker: a dotted outline with eight invisible handles around it.

  void SetState(SelectionState state) { state_ = state; }
  // The object itself or, for a group, a member; null when none is selected.
  virtual const FORMOBJ* GetSelected() const { return state_ == SelectionState::Selected ? this : nullptr; }
  bool IsTrackerShown() const { return tracker_shown_; }
  virtual void SetTrackerShown(bool shown) { tracker_shown_ = shown; }
  virtual CRect GetTrueRect(const DRAWCONTEXT& context) const { return GetLineRect(context); }
  virtual CSize GetMinTrackSize() const { return {kHandleSize, kHandleSize}; }
  virtual void DrawTracker(DRAWCONTEXT& context) const;

  virtual HandleMask GetHandleMask() const;
  int GetHandleSize() const { return kHandleSize; }
  CRect GetHandleRect(const DRAWCONTEXT& context, TrackerHit handle) const;
  TrackerHit HitTestHandles(const DRAWCONTEXT& context, CPoint point) const;
  virtual TrackerHit HitTestTracker(const DRAWCONTEXT& context, CPoint point) const;

  // Sets the cursor for where the mouse is; false when it is not over the object.
  virtual bool SetCursor(ObjectView& view, UINT hit_test) const;
  virtual void SetCursorForHandle(TrackerHit handle) const;
  static void SetHandleCursor(TrackerHit handle);

  // In-place editing, which only fields have.

  virtual bool HasEditor() const { return false; }
  virtual CWnd* GetEditorWindow() const { return nullptr; }
  virtual void PlaceEditor(ObjectView&) {}
  virtual void RedrawEditor() {}
  virtual bool IsEditIdle() const { return true; }
  virtual bool FlushEdit() { return IsEditIdle(); }
  virtual bool FlushEditOnClose() { return IsEditIdle(); }

  // A spell checker's walk over the words: fetch the next one, replace it, show it, stop.
  virtual uint8_t GetEditorState(ObjectView&, std::string& /*word*/) { return kNoEditorState; }
  virtual void TakeEditorValue(ObjectView&, std::string_view /*replacement*/) {}
  virtual void EditUpdate() {}
  virtual void CloseEditor() {}

  // Pictures, OLE objects and the groups that hold them.

  virtual int IsPictureObject() const { return 0; }  // How many pictures this is.
  virtual std::optional<uint32_t> GetImageId() const { return std::nullopt; }
  virtual void SetImageId(uint32_t) {}
  virtual std::optional<uint8_t> GetImageType() const { return std::nullopt; }
  virtual bool IsOleObject() const { return false; }
  virtual bool MatchesOleItem(const FCONTAINER*) const { return false; }
  virtual int DeleteMembersOfType(ObjectType) { return 0; }

 protected:
  FORMOBJ() = default;

  // For a class's reader: reads the base section or the attribute indices, and answers false for any other tag.
  bool ReadCommonSection(RECORDARCHIVE& records, RecordTag tag, const TYPEFACETABLE& typefaces);
  void ApplyIndices(const ATTRINDEX& indices);

  // Copies the style source's attributes into the object's own parts, which are the ones written, and keeps the link.
  virtual void AdoptStyleAttributes();

  // For `Clone`: takes the source's style source and rectangle.
  void CopyStyleAndRect(const FORMOBJ& source);

  // For `ValidateName`: `CheckName`, then the tidied name must be unique among the form's objects of this type.
  bool ValidateUniqueName(std::string& name, FDOCUMENT& document, UINT duplicate_message) const;

  // For `SetCursor`: where the mouse is on the view's page.
  static CPoint GetMousePosition(ObjectView& view);
  // What lies under the mouse; nothing unless it is in the view's client area.
  TrackerHit HitTestMouse(ObjectView& view, UINT hit_test) const;
  // Whether `HitTest` accepts a point of the page, or the mouse's position.
  bool HitTestBody(const DRAWCONTEXT& context, CPoint point) const;
  bool IsUnderMouse(ObjectView& view) const;
  // The `SetCursor` of an object that cannot be resized on its own.
  bool SetArrowCursor(ObjectView& view, UINT hit_test) const;

  // When the view is active, has the document's other views redraw the object.
  void UpdateOtherViews(ObjectView& view);

  // For `NotifyCharFormat`.
  static LOGFONT DescribeTypeface(uint16_t typeface);

  // For `AddFramePieces`: an empty container over the object's line rectangle.
  std::unique_ptr<FRAMEPIECE> MakePieceContainer(const DRAWCONTEXT& context) const;

  // Grows a rectangle over the handles when they are asked for and the object is selected.
  CRect IncludeHandles(const CRect& rect, bool with_handles) const;

 private:
  friend class FOBJLIST;

  void SetNext(FORMOBJ* next) { next_ = next; }
  void SetPrev(FORMOBJ* previous) { previous_ = previous; }
  void ReadStyleSource(RECORDARCHIVE& records);

  FOBJLIST* list_ = nullptr;
  FORMOBJ* next_ = nullptr;
  FORMOBJ* previous_ = nullptr;
  std::string name_;
  Watched<FORMOBJ> style_source_;
  std::optional<ATTRINDEX> attribute_indices_;  // Only while a compact file is being read.
  CRect rect_;                                  // Always normalized.
  ROTATION rotation_;
  mutable ROTATION region_rotation_;
  uint16_t page_ = 0;
  uint16_t angle_ = 0;
  SelectionState state_ = SelectionState::Unselected;
  bool tracker_shown_ = false;
  bool hidden_ = false;
  bool updating_views_ = false;
};

// A record of a name with its count and its zero byte. The reader finds the tag consumed.
void WriteNameRecord(RECORDARCHIVE& records, RecordTag tag, std::string_view name);
std::string ReadNameRecord(RECORDARCHIVE& records);
