#pragma once

#include "framework/windows/dialog.h"

class FDOCUMENT;
class FFIELD;
class SETFIELD_ACTION;

// Chooses the field of a Set Field action and a value that this field accepts. The action changes only on OK.
class CSetFieldActionDlg : public CDialog {
 public:
  CSetFieldActionDlg(const FDOCUMENT& document, SETFIELD_ACTION& action);

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  const FFIELD* GetSelectedField() const;
  void FillFieldList();
  void OnFieldSelChange();

  const FDOCUMENT& document_;
  SETFIELD_ACTION& action_;
};
