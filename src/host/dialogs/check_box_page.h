#pragma once

#include <array>

#include "framework/windows/icon_button.h"
#include "framework/windows/property_sheet.h"

class CHECK_DATATYPE;

// The property page on which the designer chooses a check box's mark and the side of its box. A choice takes effect at
// once.
class CB_DATA_PP : public CPropertyPage {
 public:
  explicit CB_DATA_PP(CHECK_DATATYPE& box);

 protected:
  const MessageMap& GetMessageMap() const override;
  bool OnInitDialog() override;
  void OnSetActive() override;

 private:
  void OnStyle(UINT id);
  void OnSide(UINT id);
  void SelectStyle(UINT id);

  CHECK_DATATYPE& box_;
  std::array<CIconButton, 3> style_buttons_;
};
