#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/windows/dialog.h"
#include "model/attributes/char_format.h"

class TIPWINDOW;

// The situation in which a tutorial shows a tip.
struct TipContext {
  std::string type;
  std::string id;
};

// The dialog in which a tutorial's author ties the tip bar's text to a context and formats it. It is modeless, since
// the text is edited in the bar. Define unfolds the format panel, which changes either the selected text or, while
// Default is ticked, the tip's default format.
class CTipContextDlg : public CDialog {
 public:
  CTipContextDlg(TIPWINDOW& bar, std::optional<TipContext> context, HWND parent = nullptr);

  // The bar's report of the format at its caret.
  void SetCharFormat(const CHARFORMAT& format);

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override { OnCancel(); }  // The system would refuse while Cancel is disabled.

 private:
  void ShowCharFormat(const CHARFORMAT& format);
  void ShowFaceAndSize(const CHARFORMAT& format);
  template <class Member>
  void Apply(Member CHARFORMAT::*member, Member value);
  void ApplyCharFormat(const CHARFORMAT& change);
  void RestyleTip(const CHARFORMAT& format);
  void FocusTip();
  void Expand(bool grow);
  CPoint BelowItem(int id) const;

  void OnBold();
  void OnItalic();
  void OnUnderline(UINT id);
  void OnColourButton();
  void OnColour(UINT id);
  void OnAlignButton();
  void OnAlignment(UINT id);
  void OnTypeface();
  void OnSizeChosen();
  void OnDefault();
  void OnDefine();
  void OnTipOfDay();

  Watched<TIPWINDOW> bar_;
  std::optional<TipContext> context_;
  CHARFORMAT shown_ = CHARFORMAT::AllMixed();
  CHARFORMAT default_format_;
  std::optional<uint8_t> alignment_;  // Until the author chooses one, the environment's holds.
  bool locked_ = false;               // The panel shows the default format.
  bool grown_ = true;                 // As the template has it.
};
