#pragma once

#include <cstdint>
#include <vector>

#include "model/records/record_archive.h"

// A page of the form. Pages and layouts are counted from 1.
struct FPAGE {
  void Write(RECORDARCHIVE& records, RecordTag tag) const;
  void Read(RECORDARCHIVE& records);

  uint16_t number = 1;
  uint16_t layout = 0;  // Its position in the layout list.
};

// The pages of a form, always numbered 1, 2, 3... A new list has one.
class FPAGELIST {
 public:
  int GetCount() const { return static_cast<int>(pages_.size()); }
  const FPAGE* GetHead() const { return pages_.empty() ? nullptr : &pages_.front(); }

  // 0 for a page beyond the last; 1 for any other page that does not exist.
  uint16_t GetLayoutOfPage(int page) const;
  void SetLayoutOfPage(int page, uint16_t layout);

  void AppendPage(FPAGE page);  // Numbers it.
  void RemovePage(int page);

  void Write(RECORDARCHIVE& records, RecordTag section) const;
  void Read(RECORDARCHIVE& records);

 private:
  void ShiftNumbers(int after, int delta);

  std::vector<FPAGE> pages_{FPAGE{}};
};
