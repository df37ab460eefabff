#pragma once

#include "fielddata/types/leave_mode.h"
#include "filling/views/base_view.h"

class FBUTTON;
class FFIELD;
class FFILLVIEW;
class FILLDOCUMENT;
class TEXTEDITWND;

// What came of asking the current field to leave. It tests true when the field accepted, or none was current.
struct LeaveResult {
  explicit operator bool() const { return accepted; }

  bool accepted = true;
  FFIELD* field = nullptr;    // The field that the exit event asked for, if it did.
  FFILLVIEW* view = nullptr;  // The view in which a field was left.
};

// Whether the values count as saved once filling starts again. After a cancelled or failed save they do not.
enum class ModifiedFlags { Clear, Keep };

// The view in which a form is filled in. At most one field is current: its editor is open and takes the keys, and it
// must accept being left before another field, a button or a command gets its turn.
class FFILLVIEW : public FBASEVIEW {
 public:
  FFILLVIEW();
  ~FFILLVIEW() override;

  FILLDOCUMENT* GetFillDocument() const;

  FFIELD* GetCurrentField() const;
  // Fires the field's enter event, scrolls it into view and opens its editor. Null only clears the current field.
  void SetCurrentField(FFIELD* field);
  void SetCurrentFieldPtr(FFIELD* field);
  LeaveResult LeaveCurrentField(LeaveMode mode);
  void ShowCurrentField();
  TEXTEDITWND* GetCurrentEditorWindow() const;

  // These close the current editor, so an editor that calls one may not survive the call.
  void MoveToNextField(bool backwards);
  void MoveToCellAbove();
  void MoveToCellBelow();

  // Unless a field is current, recalculates and makes the first field that can take input current.
  void ActivateFirstField(ModifiedFlags modified_flags = ModifiedFlags::Clear);
  void PressButton(FBUTTON& button, FILLDOCUMENT& document, DRAWCONTEXT& context);

  void UpdateFormatToolbar();
  void UpdateTipText();

  void OnFilePrint();
  void OnPrintDirect();
};
