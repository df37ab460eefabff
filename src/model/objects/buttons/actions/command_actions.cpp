/*
 * Gives each action without parameters its line in the dialog's list, a text loaded from the
 * resources by a fixed id. The document goes unused, as these actions refer to nothing in it.
 */
#include "model/objects/buttons/actions/command_actions.h"

#include "framework/base/text.h"
#include "resources/filling_ids.h"

std::string PRINT_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_PRINT); }

std::string CLOSE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_CLOSE); }

std::string INITFIELDS_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_INIT_FIELDS); }

std::string VALIDATE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_VALIDATE); }

std::string ATTACHFILE_ACTION::GetDisplayText(const FDOCUMENT&) const { return LoadText(IDS_ACTION_ATTACH_FILE); }
