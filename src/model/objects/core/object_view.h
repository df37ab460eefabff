#pragma once

#include <memory>

#include "framework/base/geometry.h"
#include "framework/documents/view.h"
#include "model/drawing/draw_context.h"

class CCINTERFACE;
class FDOCUMENT;
class FieldFiller;
class FLAYOUT;
class FORMOBJ;
class ITipTarget;

// A view as the objects of a form and the editors of its fields see it: a window that shows one page of the form, in
// which they draw, invalidate and open editors. It joins its form document's object views when its window is made, and
// leaves them when the window has gone, so that the document knows it as one.
class ObjectView : public CView {
 public:
  virtual FDOCUMENT* GetFormDocument() const = 0;
  // The view as its fields see it where they are filled in; null in a view that fills none.
  virtual FieldFiller* GetFieldFiller() { return nullptr; }
  // The formulas of the form shown, which a field sets off once a change to its value has been accepted.
  virtual CCINTERFACE& GetFormulas() const = 0;
  virtual bool IsActive() const = 0;

  // The page shown, counted from 1.
  virtual int GetCurrentPage() const = 0;
  // The layout whose pages the view shows.
  virtual void SetLayout(FLAYOUT* layout) = 0;

  // For the drawing contexts that are made on this window.
  virtual SharedWindowDC& GetSharedDC() = 0;
  // Fails when the view has no layout or there is no device to draw on.
  virtual bool PrepareDrawContextDefault(DRAWCONTEXT& context) = 0;
  [[nodiscard]] virtual CPoint DeviceToFormPoint(CPoint point) = 0;

  // Shows the page and scrolls by a distance in twips.
  virtual bool ScrollPointIntoView(int dx, int dy, int page) = 0;

  // Only multi-line editors hold formatted text.
  virtual void EnableFormatting(bool enable) = 0;

  // The owner of an editor that opens on one of the view's objects, to which the editor passes its requests.
  virtual std::unique_ptr<ITipTarget> MakeEditorOwner(FORMOBJ& object) = 0;

  // An editor passes on the keys that it does not use.
  using CView::OnKeyUp;

 protected:
  int OnCreate(CREATESTRUCT& create) override;
  void PostNcDestroy() override;
};
