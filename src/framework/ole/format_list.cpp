/*
 * Walks a private copy of a format array for COM callers, with next_ as the position that Next and
 * Skip advance and Reset rewinds.
 */
#include "framework/ole/format_list.h"

#include <algorithm>

ComPtr<IEnumFORMATETC> FormatList::Create(std::vector<FORMATETC> formats) {
  // The count starts at zero; ComPtr takes the first reference.
  return ComPtr<IEnumFORMATETC>(new FormatList(std::move(formats)));
}

STDMETHODIMP FormatList::Next(ULONG count, FORMATETC* formats, ULONG* fetched) {
  // Without `fetched` the caller couldn't learn of a partial answer, so COM allows that for a
  // single format only.
  if (!formats || (!fetched && count != 1)) return E_INVALIDARG;
  // With 3 formats and next_ at 2, asking for 2 gives 1 and S_FALSE.
  const size_t given = std::min<size_t>(count, formats_.size() - next_);
  std::copy_n(formats_.begin() + next_, given, formats);
  next_ += given;
  if (fetched) *fetched = given;
  return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP FormatList::Skip(ULONG count) {
  const size_t skipped = std::min<size_t>(count, formats_.size() - next_);
  next_ += skipped;
  return skipped == count ? S_OK : S_FALSE;
}

STDMETHODIMP FormatList::Reset() {
  next_ = 0;
  return S_OK;
}

STDMETHODIMP FormatList::Clone(IEnumFORMATETC** copy) {
  if (!copy) return E_INVALIDARG;
  *copy = nullptr;
  return GuardedComCall([&] {
    ComPtr<FormatList> list(new FormatList(formats_));
    // A clone goes on from the same position, not from the start.
    list->next_ = next_;
    *copy = list.release();
    return S_OK;
  });
}
