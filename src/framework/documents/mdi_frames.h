#pragma once

#include "framework/documents/frame_window.h"

class CMDIChildWnd;

// A main frame whose documents open in child frames inside it. Commands go to the active child first.
class CMDIFrameWnd : public CFrameWnd {
 public:
  HWND mdi_client() const { return mdi_client_; }
  CMDIChildWnd* MDIGetActive() const;

  CFrameWnd* GetActiveFrame() override;
  CDocument* GetActiveDocument() override;
  void OnUpdateFrameTitle(bool add_to_title) override;
  bool OnCmdMsg(const Command& command) override;
  bool PreTranslateMessage(MSG& message) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnCreateClient(CREATESTRUCT& create, CCreateContext* context) override;
  LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnSize(UINT type, int width, int height) override;

 private:
  void OnArrange(UINT command);
  void OnWindowNew();

  HWND mdi_client_ = nullptr;
};

// The frame of one document inside a `CMDIFrameWnd`.
class CMDIChildWnd : public CFrameWnd {
 public:
  // Without a parent it goes into the application's main window.
  bool LoadFrame(UINT resource_id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, HWND parent = nullptr,
                 CCreateContext* context = nullptr) override;
  bool DestroyWindow() override;
  void ActivateFrame(int show_command = -1) override;
  void OnUpdateFrameTitle(bool add_to_title) override;

 protected:
  const MessageMap& GetMessageMap() const override;
  LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  int OnCreate(CREATESTRUCT& create) override;
  virtual void OnMDIActivate(bool activate);

 private:
  LRESULT OnMDIActivateMessage(WPARAM, LPARAM activated);

  bool starts_maximized_ = false;
};
