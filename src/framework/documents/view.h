#pragma once

#include <memory>

#include "framework/windows/window.h"

class CDocument;
class CView;
struct CPrintInfo;

// What a new frame needs to know to create its view. It travels as the creation parameter of frames and views.
struct CCreateContext {
  const CRuntimeClass* view_class = nullptr;
  CDocument* document = nullptr;
};

// A window that shows a document. A view owns itself and goes with its window.
class CView : public CWnd {
 public:
  // Creates a view of the context's class, on the context's document. Null on failure.
  static CView* CreateFromContext(CCreateContext& context, HWND parent, UINT id, const CRect& rect = {},
                                  DWORD style = WS_VISIBLE);

  // Stays valid after the window has gone, for as long as the view object lives.
  CDocument* GetDocument() const { return document_; }

  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  virtual void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*hint_object*/) { Invalidate(); }
  virtual void OnDraw(CDC& dc) = 0;

  // When only the frame gains or loses activation, both views are this one.
  virtual void OnActivateView(bool activate, CView* activated, CView* deactivated);

  // An embedded object asks to be scrolled into view.
  virtual bool OnScrollBy(CSize /*distance*/) { return false; }

  // Printing and print preview. A preparation that answers false ends the job without a word more.
  virtual bool OnPreparePrinting(CPrintInfo& info) { return DoPreparePrinting(info); }
  // Before the job's current page is printed or previewed, outside any page: the view may set the printer up for it.
  virtual void OnPrepareSheet(HDC /*printer*/, CPrintInfo&) {}
  virtual void OnPrint(CDC& dc, CPrintInfo&) { OnDraw(dc); }  // The job's current page.
  virtual void OnEndPrinting() {}
  virtual void OnEndPrintPreview() { OnEndPrinting(); }

  bool OnCmdMsg(const Command& command) override;  // Then the document.

 protected:
  // Takes the application's printer, shows the print dialog if the job asks for it, and makes the printer's context.
  bool DoPreparePrinting(CPrintInfo& info);
  // Prepares the job and prints its pages under the progress dialog.
  void DoPrint(CPrintInfo& info);
  // Prepares the job and opens the preview, which goes on after this returns. False when it did not open.
  bool DoPrintPreview(std::unique_ptr<CPrintInfo> info);

  const MessageMap& GetMessageMap() const override;
  bool PreCreateWindow(CREATESTRUCT& create) override;
  int OnCreate(CREATESTRUCT& create) override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  void OnPaint() override;
  int OnMouseActivate(HWND top_level, UINT hit, UINT message) override;

 private:
  friend class CDocument;

  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

  CDocument* document_ = nullptr;
};
