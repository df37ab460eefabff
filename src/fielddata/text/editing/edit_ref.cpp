/*
 * Passes calls on to an editor window and its text engine, and drops them quietly when these are
 * not there. Create makes the window object, Open gives it a system window and an engine, and
 * Close or DeleteWindow takes everything down. Calls that change text, selection or format go to
 * the engine first and then have the window paint the result. Those that make the parent's picture
 * of the text stale also clear covers_same_text_, because closing with that flag set hands the
 * owner the window's rectangle.
 */
#include "fielddata/text/editing/edit_ref.h"

#include <utility>

#include "fielddata/text/editing/edit_window.h"
#include "fielddata/text/editing/text_engine.h"
#include "fielddata/text/editing/tip_target.h"
#include "fielddata/text/formatted_text.h"

TEXTEDITREF::TEXTEDITREF() = default;

TEXTEDITREF::~TEXTEDITREF() { DeleteWindow(); }

void TEXTEDITREF::Create(ITipTarget& owner) { window_ = std::make_unique<TEXTEDITWND>(owner); }

// Fails without a prior Create, and also when the editor is open already, which then ends that
// editing. After a failure Create must be called again.
bool TEXTEDITREF::Open(const EditParameters& parameters) {
  if (window_ && window_->Open(parameters, hidden_)) return true;
  DeleteWindow();
  return false;
}

// The handle is empty before the window goes, so that what the loss of the focus sets off finds no editor.
int TEXTEDITREF::Close() {
  const std::unique_ptr<TEXTEDITWND> window = std::move(window_);
  return window ? window->Close() : 0;
}

void TEXTEDITREF::DeleteWindow() {
  // With the flag cleared, closing skips its call to the owner's SetEditRect.
  if (window_) window_->covers_same_text_ = false;
  Close();
}

bool TEXTEDITREF::IsOpen() const { return window_ && window_->IsOpen(); }

ITipTarget* TEXTEDITREF::GetOwner() const { return window_ ? &window_->GetTipTarget() : nullptr; }

// The text outlasts a window that went with its parent.
TEXTENGINE* TEXTEDITREF::GetEngine() const { return window_ ? window_->engine_.get() : nullptr; }

std::string TEXTEDITREF::GetText() const { return GetEngine() ? std::string(GetEngine()->GetText()) : std::string(); }

size_t TEXTEDITREF::GetTextLength() const { return GetEngine() ? GetEngine()->GetText().size() : 0; }

// Asks for the engine only, so the codes also go from a text whose window is gone; Refresh then
// does nothing.
void TEXTEDITREF::StripCodes() {
  if (!GetEngine()) return;
  GetEngine()->StripCodes();
  window_->Refresh();
}

void TEXTEDITREF::SelectAll() {
  if (!IsOpen()) return;
  GetEngine()->SelectAll();
  window_->Refresh();
}

std::optional<EditorSnapshot> TEXTEDITREF::TakeSnapshot() const {
  return IsOpen() ? std::optional(GetEngine()->TakeSnapshot()) : std::nullopt;
}

void TEXTEDITREF::Restore(const EditorSnapshot& snapshot) {
  if (!IsOpen()) return;
  TEXTENGINE& engine = *GetEngine();
  // Compared before the engine takes the snapshot over, as the two texts would be equal
  // afterwards. A snapshot that differs in the selection alone leaves the flag as it is.
  if (engine.GetText() != snapshot.text) window_->covers_same_text_ = false;
  engine.Restore(snapshot);
  window_->ReportState();
  // Comes last: scrolling calls the owner, who may delete the window.
  window_->RefreshAndScroll();
}

void TEXTEDITREF::SetOptions(const ListOptions& options) {
  if (IsOpen()) window_->SetOptions(options);
}

// Needs no open window, so the colour can be set between Create and Open. It shows at the next
// painting, which is not asked for here.
void TEXTEDITREF::SetColor(COLORREF colour) {
  if (window_) window_->colour_ = colour;
}

void TEXTEDITREF::SetColor2(COLORREF colour) {
  if (window_) window_->second_colour_ = colour;
}

void TEXTEDITREF::SetAcceptFormatted(bool accept) {
  if (window_) window_->accept_formatted_ = accept;
}

void TEXTEDITREF::Move(const CRect& window_rect, bool repaint) {
  if (IsOpen()) window_->MoveWindow(window_rect, repaint);
}

void TEXTEDITREF::SetScaling(const Zoom& zoom) {
  if (IsOpen()) window_->SetScaling(zoom);
}

void TEXTEDITREF::Relayout() {
  if (IsOpen()) window_->Refresh();
}

void TEXTEDITREF::Redraw() {
  if (!IsOpen()) return;
  window_->covers_same_text_ = false;
  window_->Invalidate(false);
}

// Without a selection only the format for typing changes, so the picture of the text stays right
// and the flag is kept.
void TEXTEDITREF::SetSelectionFormat(const CHARFORMAT& format) {
  if (!IsOpen()) return;
  TEXTENGINE& engine = *GetEngine();
  engine.SetFormat(format);
  if (engine.HasSelection()) {
    window_->covers_same_text_ = false;
    GetOwner()->OnCharFormatRefresh(engine.GetFormat());
  } else {
    GetOwner()->OnCharFormatChanged(engine.GetFormat());
  }
  window_->Refresh();
  window_->SetFocus();
}

void TEXTEDITREF::SetDefaultFormat(const CHARFORMAT& format) {
  if (!IsOpen()) return;
  GetEngine()->SetDefaultFormat(format);
  Redraw();
}

void TEXTEDITREF::SetAlignment(uint8_t alignment) {
  if (IsOpen() && GetEngine()->SetAlignment(alignment)) Redraw();
}

void TEXTEDITREF::ReportCaret() {
  if (IsOpen()) GetOwner()->OnCharFormatRefresh(GetEngine()->GetFormatAt(GetEngine()->GetCaret()));
}

std::optional<std::string> TEXTEDITREF::NextCheckWord(size_t longest) {
  return IsOpen() ? GetEngine()->NextCheckWord(longest) : std::nullopt;
}

void TEXTEDITREF::SelectCheckWord() {
  if (!IsOpen()) return;
  GetEngine()->SelectCheckWord();
  // The editor may have been opened hidden. UpdateWindow forces the first paint message, before
  // which RefreshAndScroll would do nothing.
  window_->ShowWindow(SW_SHOW);
  window_->UpdateWindow();
  window_->RefreshAndScroll();
}

void TEXTEDITREF::ReplaceCheckWord(std::string_view replacement) {
  if (IsOpen()) window_->AfterInsertion(GetEngine()->ReplaceCheckWord(replacement) == TEXTENGINE::Inserted::All);
}

void TEXTEDITREF::DrawFormattedText(CDC& dc, const TextDevice& device, std::string_view text, const TextStyle& style,
                                    const CRect& box) const {
  // The leading colons reach the free function; without them this method would call itself without
  // end.
  if (!IsOpen()) ::DrawFormattedText(dc, device, text, style, box);
}
