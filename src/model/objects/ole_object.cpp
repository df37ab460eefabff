/*
 * Shows an OLE item in a framed area of a form and answers the item's requests about position and
 * activation. Object and item point at each other and carry the same number, which is what is
 * stored and lets them be paired again after reading. Attaching an item also decides, by its
 * application's name, whether its proportions are kept. `GetItemRect` turns that choice and the
 * natural size into the rectangle used for drawing, for hatching and for the position in a view.
 */
#include "model/objects/ole_object.h"

#include "framework/base/text.h"
#include "model/document/form_document.h"
#include "model/document/form_model.h"
#include "model/drawing/draw_context.h"
#include "model/drawing/far_geometry.h"
#include "model/images/image_list.h"
#include "model/objects/core/object_view.h"
#include "resources/drawing_ids.h"

namespace {

constexpr RecordTag kItemNumberRecord = 0x81;
constexpr RecordTag kAspectRecord = 0x82;

// The reserved ids have no text, so an item of an unknown application keeps its proportions too.
bool KeepsProportions(const std::string& application) {
  for (UINT id = IDS_FIRST_FIXED_ASPECT_APPLICATION; id <= IDS_LAST_FIXED_ASPECT_APPLICATION; ++id) {
    if (EqualsNoCase(LoadText(id), application)) return true;
  }
  return false;
}

// What comes from the form file passes the same checks as any picture there.
void DrawPresentation(const COleClientItem& item, DRAWCONTEXT& context, const CRect& rect) {
  const std::optional<StoredPresentation>& stored = item.stored_presentation();
  if (!stored) {
    item.Draw(context.GetDC(), HoldTo(rect, kGdiReach));
    return;
  }
  // Any stored format other than `CF_DIB` is taken for a metafile.
  const auto image = IMAGELIST::CreateImage(stored->format == CF_DIB ? ImageKind::Raster : ImageKind::Metafile, 0);
  image->SetDataHandle(stored->data);
  image->Draw(context, rect);  // As a picture of the same size, however far it reaches.
}

}  // namespace

FCONTAINER::FCONTAINER(FDOCUMENT& document) : COleClientItem(document), form_document_(document) {}

FORMOLE* FCONTAINER::GetOwner() const { return owner_; }

void FCONTAINER::SetOwner(FORMOLE* owner) { owner_ = owner; }

void FCONTAINER::Serialize(CArchive& archive) {
  COleClientItem::Serialize(archive);
  if (archive.IsLoading()) {
    // The number follows the base class's data, in the same order and width as it is written
    // below.
    number_ = archive.Read<uint16_t>();
  } else {
    archive.Write<uint16_t>(number_);
  }
}

void FCONTAINER::OnChange(Notification notification, DWORD parameter) {
  COleClientItem::OnChange(notification, parameter);
  // Views are left alone only for `Changed` with parameter 0. The null sender means that no view
  // is passed over, and the owner goes along as the hint.
  if (notification != Notification::Changed || parameter != 0) GetDocument().UpdateAllViews(nullptr, 0, owner_);
}

CRect FCONTAINER::OnGetItemPosition() {
  ObjectView* view = form_document_.FindObjectView(GetActiveView());
  // Without an owner or a view there is nothing to measure, so the item gets a fixed square of 400
  // by 400.
  return owner_ && view ? owner_->GetItemPositionOnView(*view) : CRect(10, 10, 410, 410);
}

bool FCONTAINER::OnScrollBy(CSize distance) { return GetActiveView() && GetActiveView()->OnScrollBy(distance); }

// An item never stays active without its user interface.
void FCONTAINER::OnDeactivateUI(bool undoable) {
  COleClientItem::OnDeactivateUI(undoable);
  Deactivate();
}

bool FCONTAINER::CanActivate() {
  // The form's document may itself be embedded and active in place in another application; its
  // items are then not activated. A document that is no server gives null here and passes.
  const auto* server = dynamic_cast<const COleServerDoc*>(&GetDocument());
  return !(server && server->IsInPlaceActive()) && COleClientItem::CanActivate();
}

bool FCONTAINER::OnChangeItemPosition(const CRect& position) {
  // The owner's answer is false as well, so the request is refused with or without one.
  return owner_ && owner_->CanChangeItemPosition(position);
}

bool FORMOLE::CreateParts() {
  shadow_ = SHADOW();
  return FramedObject::CreateParts();
}

bool FORMOLE::Init(const BORDER& frame, const SHADOW& shadow) {
  if (!InitWithBorder(frame)) return false;
  SetShadow(shadow);
  return true;
}

std::unique_ptr<FORMOBJ> FORMOLE::Clone() const {
  auto copy = std::make_unique<FORMOLE>();
  if (!copy->Init(GetFrame(), GetShadow().value_or(shadow_))) return nullptr;
  // Has to follow `Init`, whose `SetShadow` ends the link to the style source; in the other order
  // the copy would lose that link.
  copy->CopyStyleAndRect(*this);
  copy->natural_size_ = natural_size_;
  copy->fixed_aspect_ = fixed_aspect_;
  copy->item_number_ = FCONTAINER::kNoNumber;
  if (!item_) return copy;

  FDOCUMENT& document = item_->GetFormDocument();
  // The copy needs a number of its own, because a number shared with the original would no longer
  // tell which item belongs to which object.
  copy->item_number_ = document.GetFormModel().TakeOleObjectNumber();
  auto item = std::make_unique<FCONTAINER>(document);
  if (!item->CreateCloneFrom(*item_)) return nullptr;
  item->SetNumber(copy->item_number_);
  item->SetOwner(copy.get());
  // Replaces the copied `fixed_aspect_` by what the new item's application name says.
  copy->SetItem(item.get());
  // Ownership passes to the document last. Until then the local pointer owns the item, so a failed
  // clone is destroyed on return, and `item.get()` above is still valid.
  document.AddItem(std::move(item));
  return copy;
}

void FORMOLE::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    FORMOBJ::Write(records, kBaseSection);
    frame_.Write(records, kBorderSection);
    shadow_.Write(records, kShadowSection);
    records.WriteValueRecord<uint16_t>(kItemNumberRecord, item_number_);
    // Ten bytes: the flag takes two and each side of the natural size four. `Read` relies on this
    // order.
    records.WriteRecord(kAspectRecord, [&] {
      records.Write<uint16_t>(fixed_aspect_);
      records.Write<int32_t>(natural_size_.cx);
      records.Write<int32_t>(natural_size_.cy);
    });
  });
}

void FORMOLE::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kShadowSection:
        shadow_.Read(records);
        return true;
      case kItemNumberRecord:
        records.ReadLength();
        item_number_ = records.Read<uint16_t>();
        return true;
      case kAspectRecord:
        records.ReadLength();
        fixed_aspect_ = records.Read<uint16_t>() != 0;
        natural_size_.cx = records.Read<int32_t>();
        natural_size_.cy = records.Read<int32_t>();
        return true;
      default:
        // The base and frame sections are left to the shared reader. No item is attached here;
        // only its number is known after reading.
        return ReadSharedSection(records, tag, typefaces);
    }
  });
}

std::optional<SHADOW> FORMOLE::GetShadow() const {
  const FORMOBJ* style = GetStyleSource();
  // A style source takes precedence over the object's own shadow, even when it answers that it has
  // none.
  return style ? style->GetShadow() : shadow_;
}

void FORMOLE::SetShadow(const SHADOW& shadow) {
  // Needed first: while the link lasts, `GetShadow` answers for the style source and the new
  // shadow would not show.
  DetachStyleSource();
  shadow_ = shadow;
}

void FORMOLE::SetItem(FCONTAINER* item) {
  item_ = item;
  RefreshFromItem();
}

void FORMOLE::RefreshFromItem() {
  // Without an item the flag keeps its value, such as the one read from the form file.
  if (item_) fixed_aspect_ = KeepsProportions(item_->GetApplicationName());
}

CRect FORMOLE::GetItemRect(const DRAWCONTEXT& context, bool stretch) const {
  const CRect area = context.PageToFarLogical(GetExtentRect(context));
  if (!fixed_aspect_ || natural_size_.cx <= 0 || natural_size_.cy <= 0) return area;

  // Tries the full width first. In an area of 4000 by 3000, a natural size of 2000 by 1000 gives
  // 4000 by 2000, which fits. A natural size of 1000 by 2000 would need a height of 8000, so the
  // height is held to 3000 and the width becomes 1500.
  CSize size(area.Width(), MulDiv(area.Width(), natural_size_.cy, natural_size_.cx));
  if (size.cy < 0 || size.cy > area.Height()) {  // MulDiv answers -1 for what is too large.
    size = {MulDiv(area.Height(), natural_size_.cx, natural_size_.cy), area.Height()};
  }
  if (stretch && size.cx == area.Width()) return area;
  // Centred across and aligned to the top: the item 1500 wide in an area of 4000 starts 1250 from
  // the left.
  return {CPoint(area.left + area.Width() / 2 - size.cx / 2, area.top), size};
}

CRect FORMOLE::GetItemPositionOnView(ObjectView& view) const {
  DRAWCONTEXT context(view.hwnd(), view.GetSharedDC());
  return view.PrepareDrawContextDefault(context) ? context.GetDC().LPtoDP(HoldTo(GetItemRect(context, true), kGdiReach))
                                                 : CRect();
}

bool FORMOLE::Draw(DRAWCONTEXT& context) {
  const CRect outline = GetLineRect(context);
  // Drawn before the visibility test, since a shadow reaches beyond the outline and can show when
  // the outline does not.
  if (const auto shadow = GetShadow()) shadow->DrawRect(context, outline);
  if (!context.IsVisible(outline)) return true;

  if (item_) {
    DrawPresentation(*item_, context, GetItemRect(context, false));
    if (!context.GetDC().IsPrinting()) DrawOpenHatch(context);
  }
  // The frame comes last, so that the item and its hatching do not cover it.
  GetFrame().Draw(context, GetBounds(), Figure::Box, Force::Yes);
  return true;
}

// Hatching tells the user that the item is being edited in its own application.
void FORMOLE::DrawOpenHatch(DRAWCONTEXT& context) const {
  if (item_->GetState() == COleClientItem::State::Loaded) return;
  const CRect rect = HoldTo(GetItemRect(context, false), kGdiReach);
  const CBrush hatch(CreateHatchBrush(HS_BDIAGONAL, GetSysColor(COLOR_WINDOWFRAME)));
  // Leaves the gaps between the hatch lines unpainted, so the item stays visible beneath them.
  const BkModeScope transparent(context.GetDC(), TRANSPARENT);
  FillRect(context.GetDC(), &rect, hatch);
}
