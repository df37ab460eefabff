#pragma once

#include <vector>

#include "framework/io/storage.h"
#include "framework/ole/com_object.h"

// Tells whoever asks which formats an object's data comes in, one by one. The formats name no target device, so a copy
// handed out owns nothing.
class FormatList : public ComObject<IEnumFORMATETC> {
 public:
  static ComPtr<IEnumFORMATETC> Create(std::vector<FORMATETC> formats);

  STDMETHODIMP Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  STDMETHODIMP Skip(ULONG count) override;
  STDMETHODIMP Reset() override;
  STDMETHODIMP Clone(IEnumFORMATETC** copy) override;

 private:
  explicit FormatList(std::vector<FORMATETC> formats) : formats_(std::move(formats)) {}

  std::vector<FORMATETC> formats_;
  size_t next_ = 0;
};
