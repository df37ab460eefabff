/*
 * Carries a button's caption, print flag and actions through cloning, saving and loading. `Write`
 * makes one group of the shared sections, a caption record and the list of actions; `Read` goes by
 * the tags and passes those it does not know to `ReadSharedSection`.
 */
#include "model/objects/buttons/action_button.h"

#include "framework/base/text.h"
#include "model/document/scripting_hooks.h"
#include "model/objects/buttons/actions/action_list.h"
#include "resources/objects_ids.h"

namespace {

// Both tags are part of the stored form, so changing one makes existing forms unreadable here.
constexpr RecordTag kActionsSection = 6;
constexpr RecordTag kCaptionRecord = 0x81;

}  // namespace

FActionButton::FActionButton()
    : caption_(LoadText(IDS_ACTION_BUTTON_CAPTION)), actions_(std::make_unique<ACTION_LIST>()) {}

FActionButton::~FActionButton() = default;

std::unique_ptr<FORMOBJ> FActionButton::Clone() const {
  auto copy = std::make_unique<FActionButton>();
  if (!copy->InitAsCopyOf(*this)) return nullptr;
  copy->caption_ = caption_;
  // The constructor has made the copy's list, so there is always one to fill.
  copy->actions_->Copy(*actions_);
  return copy;
}

void FActionButton::Write(RECORDARCHIVE& records, RecordTag tag) {
  records.WriteGroup(tag, [&] {
    WriteSharedSections(records);
    records.WriteRecord(kCaptionRecord, [&] {
      // The flag precedes the caption, and `Read` must take them in that order.
      records.Write<uint8_t>(IsPrinted());
      WriteCaption(records, caption_);
    });
    actions_->Write(records, kActionsSection);
  });
}

void FActionButton::Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) {
  records.ReadGroup([&](RecordTag tag) {
    switch (tag) {
      case kCaptionRecord:
        records.ReadLength();
        SetPrinted(records.Read<uint8_t>() != 0);
        caption_ = ReadCaption(records);
        return true;
      case kActionsSection:
        actions_->Read(records);
        return true;
      default:
        return ReadSharedSection(records, tag, typefaces);
    }
  });
}

void FActionButton::FireClick(void* /*script_host*/) { SDKEnhValid(); }
