#pragma once

#include <optional>
#include <string>

#include "fielddata/text/editing/edit_parameters.h"
#include "fielddata/types/leave_mode.h"
#include "filling/views/base_view.h"
#include "model/objects/field/field_filler.h"

class FBUTTON;
class FFIELD;
class FFILLVIEW;
class FILLDOCUMENT;

// Whether the values count as saved once filling starts again. After a cancelled or failed save they do not.
enum class ModifiedFlags { Clear, Keep };

// The view in which a form is filled in. At most one field is current: its editor is open and takes the keys, and it
// must accept being left before another field, a button or a command gets its turn.
class FFILLVIEW : public FBASEVIEW, public FieldFiller {
 public:
  FFILLVIEW();
  ~FFILLVIEW() override;

  // FieldFiller:
  FFIELD* GetCurrentField() const override;
  // Fires the field's enter event, scrolls it into view and opens its editor. Null only clears the current field.
  void SetCurrentField(FFIELD* field) override;
  void SetCurrentFieldPtr(FFIELD* field) override;
  LeaveResult LeaveCurrentField(LeaveMode mode) override;
  // These close the current editor, so an editor that calls one may not survive the call.
  void MoveToNextField(bool backwards) override;
  void MoveToCellAbove() override;
  void MoveToCellBelow() override;
  void BecomeActiveView() override;

  // ObjectView:
  FieldFiller* GetFieldFiller() override { return this; }
  bool PrepareDrawContextDefault(DRAWCONTEXT& context) override;

  FILLDOCUMENT* GetFillDocument() const;
  void ShowCurrentField();
  CWnd* GetCurrentEditorWindow() const;

  // A command that has to leave the current field takes what is being typed in it, and once it has made the field
  // current again, its editor goes on from there. Null, as `SetCurrentField` takes it, leaves no field current.
  std::optional<EditorSnapshot> TakeTyping() const;
  void ReturnToField(FFIELD* field, const std::optional<EditorSnapshot>& typed);
  // For one that takes the value in while the field stays current, and opens the field's editor again itself.
  void ResumeTyping(FFIELD& field, const std::optional<EditorSnapshot>& typed);

  // Unless a field is current, recalculates and makes the first field that can take input current.
  void ActivateFirstField(ModifiedFlags modified_flags = ModifiedFlags::Clear);
  void PressButton(FBUTTON& button, FILLDOCUMENT& document, DRAWCONTEXT& context);

  void UpdateFormatToolbar();
  void UpdateTipText();

  // Both commit the current field first and go back to it afterwards.
  void OnFilePrint() { CommitAndPrint(&FBASEVIEW::PrintForm); }
  void OnPrintDirect() { CommitAndPrint(&FBASEVIEW::PrintDirect); }

  bool PrepareDrawContext(DRAWCONTEXT& context, CDC* dc) override;
  void UpdatePageBar() override;
  int NormalizeZoom() override;
  void OnZoomChanged(bool take_over, const FBASEVIEW& other) override;
  void Relayout(std::optional<CRect> area = std::nullopt) override;
  void ApplyCharFormat(const CHARFORMAT& format) override;
  void UpdateViewModeCommand(CCmdUI& command) override;
  void OnPrint(CDC& dc, CPrintInfo& info) override;
  void OnEndPrintPreview() override;
  void OnInitialUpdate() override;
  void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hint_object) override;
  void OnDraw(CDC& dc) override;
  bool OnCmdMsg(const Command& command) override;

 protected:
  void DrawBackground(DRAWCONTEXT&) override {}
  CSize ScrollBy(Axis axis, int pixels) override;

  const MessageMap& GetMessageMap() const override;
  void OnDestroy() override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnSetFocus(HWND previous) override;

 private:
  enum class ExitEvent { None, Plain, ByTab };

  bool IsInAnyDatabaseMode() const;
  void InvalidateDatabaseLabel();

  // False when the field refuses, or when the view was closed while the field showed a message.
  bool Leave(LeaveMode mode, ExitEvent event);
  void MoveTo(FFIELD* target, ExitEvent event);
  void EnterByClick(FFIELD& clicked, CPoint point);
  void ShowFormatOf(const FFIELD& field);
  void OpenEditor(FFIELD& field, std::optional<CPoint> click = std::nullopt);

  void OnInsertDateTime();
  void OnUpdateInsertDateTime(CCmdUI& command);
  void CommitAndPrint(void (FBASEVIEW::*print)());
  void OnFilePrintPreview();
  void OnPrintPreviewAndWait();
  void OnImportContents();
  void OnUpdateImportContents(CCmdUI& command);
  void OnExportContents();
  void OnUpdateExportContents(CCmdUI& command);
  std::optional<std::string> PromptContentsFile(bool open) const;

  Watched<FFIELD> current_field_;
  Watched<FFIELD> preview_field_;  // Made current again when the preview closes, going on with what was typed.
  std::optional<EditorSnapshot> preview_typing_;
};
