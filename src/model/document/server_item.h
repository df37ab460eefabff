#pragma once

#include "framework/ole/server/ole_server_item.h"

class DRAWCONTEXT;
class FDOCUMENT;
class FORMMODEL;

// A form as a container shows it while it is not active: its first page at actual size.
class SERVERITEM : public COleServerItem {
 public:
  explicit SERVERITEM(FDOCUMENT& document);

  void Serialize(CArchive& archive) override;
  std::optional<CSize> OnGetExtent(DVASPECT aspect) override;
  bool OnDraw(CDC& dc) override;

 private:
  void PrepareDrawContext(DRAWCONTEXT& context, CDC& dc) const;

  FORMMODEL& model_;
};
