/*
 * Builds the list line of a file action from its kind's text and the file name without its folder.
 */
#include "model/objects/buttons/actions/file_actions.h"

#include "model/system/file_name.h"
#include "resources/filling_ids.h"

std::string FileAction::GetDisplayText(const FDOCUMENT&) const {
  // Every kind but the first two gets the last text.
  const UINT kind_text = GetTypeCode() == ActionCode::Import   ? IDS_ACTION_IMPORT
                         : GetTypeCode() == ActionCode::Export ? IDS_ACTION_EXPORT
                                                               : IDS_ACTION_OPEN_FORM;
  // An empty name gets no quotes.
  return FormatKindText(kind_text, text_.empty() ? text_ : '\'' + FILENAME::GetNameAndExt(text_) + '\'');
}
