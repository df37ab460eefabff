// What the filler's view adds to the form view: it keeps the editor, the toolbar and the tip in step with the page.

#include "filling/views/fill_view.h"

#include "fielddata/types/data_type.h"
#include "filling/bars/format_toolbar.h"
#include "filling/bars/frame_widgets.h"
#include "filling/document/fill_document.h"
#include "filling/tips/tip_environment.h"
#include "framework/base/text.h"
#include "framework/documents/frame_window.h"
#include "model/objects/field/field.h"
#include "model/pages/layout.h"
#include "model/system/application_services.h"
#include "model/system/user_settings.h"
#include "resources/command_ids.h"
#include "resources/views_ids.h"

namespace {

constexpr CRect kDatabaseLabel(0, 0, 100, 20);

// The label belongs to the window and not to the page, so the scale, the origins and the clip
// region are reset for it. The text is centred on x 50, the middle of the rectangle.
void DrawDatabaseLabel(CDC& dc, const std::string& text) {
  const SaveDCScope state(dc);
  dc.SetMapMode(MM_TEXT);
  dc.SetWindowOrg({});
  dc.SetViewportOrg({});
  SelectClipRgn(dc, nullptr);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 0));
  SetTextAlign(dc, TA_CENTER);
  ExtTextOut(dc, kDatabaseLabel.CenterPoint().x, 0, ETO_OPAQUE | ETO_CLIPPED, &kDatabaseLabel, text.c_str(),
             static_cast<UINT>(text.size()), nullptr);
}

// Empty text brings up the general tip on filling in forms, which is how OnDestroy resets the tip.
void ShowTip(const CWnd& view, const std::string& text) {
  if (IFillTipEnvironment* tips = GetFillTipEnvironment(&view)) {
    tips->SetTipText(text.empty() ? GetFormFillingTipText() : text);
  }
}

}  // namespace

FFILLVIEW::FFILLVIEW() : FBASEVIEW(std::clamp<int>(GetUserSettings().default_zoom, kMinZoom, kMaxZoom)) {}

FFILLVIEW::~FFILLVIEW() = default;

void FFILLVIEW::OnDestroy() {
  FBASEVIEW::OnDestroy();
  // The field is cleared before the toolbar is updated, since UpdateFormatToolbar decides by the
  // current field.
  current_field_ = nullptr;
  UpdateFormatToolbar();
  ShowTip(*this, {});
}

FILLDOCUMENT* FFILLVIEW::GetFillDocument() const { return dynamic_cast<FILLDOCUMENT*>(GetDocument()); }

void FFILLVIEW::BecomeActiveView() { GetFillDocument()->ActivateView(this); }

bool FFILLVIEW::IsInAnyDatabaseMode() const {
  const FILLDOCUMENT* document = GetFillDocument();
  return document && (document->InDatabaseMode() || document->GetDatabaseModeFlag());
}

void FFILLVIEW::OnInitialUpdate() {
  FBASEVIEW::OnInitialUpdate();
  EnableFormatting(false);
  EnableWindow();
  FILLDOCUMENT* document = GetFillDocument();
  if (document && !document->IsDataFile() && !document->GetFormName().empty()) {
    document->SetPathName(document->GetFormName());
  }
}

void FFILLVIEW::OnActivateView(bool activate, CView* activated, CView* deactivated) {
  FBASEVIEW::OnActivateView(activate, activated, deactivated);
  if (activate) {
    UpdateTipText();
  } else if (deactivated != activated && !(deactivated && IsChild(hwnd(), deactivated->hwnd()))) {
    Leave(LeaveMode::Quietly, ExitEvent::None);
    current_field_ = nullptr;
    EnableFormatting(false);
  }
  // The commands are posted, so the toolbars are updated after the activation has run its course.
  PostMessage(WM_COMMAND, ID_UPDATE_FORMAT_TOOLBAR);
  PostMessage(WM_COMMAND, ID_UPDATE_DATABASE_TOOLBAR);
}

void FFILLVIEW::OnSetFocus(HWND previous) {
  FBASEVIEW::OnSetFocus(previous);
  // The view does not keep the focus while a field is current: its editor gets the keys.
  if (current_field_) current_field_->FocusEditor();
}

void FFILLVIEW::OnUpdate(CView* sender, LPARAM hint, CObject* hint_object) {
  if (sender == this) return;
  // A changed value redraws only its field. With another hint the base class gets the call, and it
  // ignores updates that carry an object.
  if (auto* field = dynamic_cast<FFIELD*>(hint_object); field && hint == 0) return field->InvalidateValue(this);
  FBASEVIEW::OnUpdate(sender, hint, hint_object);
}

bool FFILLVIEW::PrepareDrawContext(DRAWCONTEXT& context, CDC* dc) {
  if (!FBASEVIEW::PrepareDrawContext(context, dc)) return false;
  const FILLDOCUMENT* document = GetFillDocument();
  context.database_mode = document && document->InDatabaseMode();
  // The layout is looked up only when printing, as the test before it ends the expression
  // otherwise.
  context.print_filter = context.IsPrinting() && LayoutFor(context.GetDC())->PrintsDataOnly();
  return true;
}

bool FFILLVIEW::PrepareDrawContextDefault(DRAWCONTEXT& context) {
  if (!FBASEVIEW::PrepareDrawContextDefault(context)) return false;
  context.database_mode = IsInAnyDatabaseMode();
  return true;
}

void FFILLVIEW::OnDraw(CDC& dc) {
  // The label is drawn last so that it lies on top of the page.
  FBASEVIEW::OnDraw(dc);
  if (!IsInAnyDatabaseMode()) return;
  // The document cannot be null here, because IsInAnyDatabaseMode is false without one.
  DrawDatabaseLabel(dc, LoadText(GetFillDocument()->InDatabaseMode() ? IDS_LABEL_NO_RECORDS : IDS_LABEL_READ_ONLY));
}

void FFILLVIEW::InvalidateDatabaseLabel() { InvalidateRect(kDatabaseLabel); }

// The label stays where it is, so it is redrawn both there and where scrolling has carried it.
CSize FFILLVIEW::ScrollBy(Axis axis, int pixels) {
  const CSize displacement = FBASEVIEW::ScrollBy(axis, pixels);
  // If the contents move down by 30, the label's old image lies at 30 to 50, and the area from 0
  // to 50 is redrawn.
  if (IsInAnyDatabaseMode()) InvalidateRect(kDatabaseLabel | (kDatabaseLabel + (CPoint() + displacement)));
  return displacement;
}

void FFILLVIEW::UpdatePageBar() {
  FBASEVIEW::UpdatePageBar();
  // A field on another page stays current with its editor hidden, and the editor returns with the
  // page.
  if (FFIELD* field = current_field_) field->GetPage() == GetCurrentPage() ? field->ShowEditor() : field->HideEditor();
  // The scroll position goes home before Relayout, which places the editor by it.
  ResetScrollPosition();
  Relayout();
}

int FFILLVIEW::NormalizeZoom() {
  const int before = GetZoom();
  // The editor is placed again only if the zoom really changed, since OnEraseBkgnd calls this
  // while painting.
  if (FBASEVIEW::NormalizeZoom() != before && current_field_) current_field_->PlaceEditor(*this);
  return GetZoom();
}

void FFILLVIEW::OnZoomChanged(bool take_over, const FBASEVIEW& other) {
  if (take_over) AssignZoom(other.GetZoom());
}

void FFILLVIEW::Relayout(std::optional<CRect> area) {
  FBASEVIEW::Relayout(area);
  // The base class lays out the page first, and the editor is then fitted to the result. An editor
  // hidden with its page is left alone.
  if (FFIELD* field = current_field_; field && field->GetPage() == GetCurrentPage()) {
    field->PlaceEditor(*this);
    field->RedrawEditor();
  }
}

void FFILLVIEW::ApplyCharFormat(const CHARFORMAT& format) {
  if (current_field_) current_field_->RefreshCharFormat(format, this);
  // The toolbar may hold the focus after a choice. Taking it back leads through OnSetFocus to the
  // field's editor.
  SetFocus();
}

void FFILLVIEW::UpdateFormatToolbar() {
  FORMATTOOL* toolbar = GetFormatToolBar(this);
  // The toolbar is shown and hidden automatically only while it floats and the user has chosen
  // that mode; a docked one is left as it is.
  if (!toolbar || !toolbar->IsFloating() ||
      GetUserSettings().format_bar_preference != FormatToolbarMode::ForFormattedText)
    return;
  const DATATYPE* data_type = current_field_ ? current_field_->GetDataType() : nullptr;
  const bool wanted = data_type && data_type->IsMultiLine();
  CFrameWnd* frame = toolbar->GetDockingFrame();
  // Nothing is done when the toolbar is already in the wanted state.
  if (frame && wanted != toolbar->IsVisible()) frame->ShowControlBar(*toolbar, wanted);
}

void FFILLVIEW::UpdateTipText() {
  std::string text = current_field_ ? current_field_->GetHelpText() : std::string();
  const FDOCUMENT* document = GetFormDocument();
  // The field's help text goes before the form's tip; if both are empty, ShowTip falls back on the
  // general one.
  if (text.empty() && document && document->GetFormModel().IsValid()) text = document->GetFormModel().GetTipText();
  ShowTip(*this, text);
}
