#include "model/pages/paper.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/text.h"
#include "resources/document_ids.h"

namespace {

struct Paper {
  CSize size;
  UINT name_id;
  uint16_t code;
};

constexpr Paper kPapers[PAPER::kCount] = {
    {{12240, 15840}, IDS_PAPER_LETTER, DMPAPER_LETTER},
    {{12240, 20160}, IDS_PAPER_LEGAL, DMPAPER_LEGAL},
    {{10440, 15120}, IDS_PAPER_EXECUTIVE, DMPAPER_EXECUTIVE},
    {{11906, 16838}, IDS_PAPER_A4, DMPAPER_A4},
    {{5940, 13680}, IDS_PAPER_ENVELOPE_10, DMPAPER_ENV_10},
    {{6236, 12472}, IDS_PAPER_ENVELOPE_DL, DMPAPER_ENV_DL},
    {{9184, 12983}, IDS_PAPER_ENVELOPE_C5, DMPAPER_ENV_C5},
    {{5580, 10800}, IDS_PAPER_ENVELOPE_MONARCH, DMPAPER_ENV_MONARCH},
    {{0, 0}, IDS_PAPER_CUSTOM, DMPAPER_USER},
};

// Just over a tenth of an inch: printer drivers round their sizes.
constexpr int kTolerance = 145;

bool IsInTable(int index) { return index >= 0 && index < PAPER::kCount; }

const Paper& PaperOrCustom(int index) { return kPapers[IsInTable(index) ? index : PAPER::kCustom]; }

short ToTenthsOfMillimetre(int twips) { return static_cast<short>(twips * 254 / kTwipsPerInch); }

}  // namespace

std::optional<CSize> PAPER::GetSize(int index) {
  if (!IsInTable(index)) return std::nullopt;
  return kPapers[index].size;
}

std::string PAPER::GetName(int index) { return LoadText(PaperOrCustom(index).name_id); }

uint16_t PAPER::GetNameId(int index) { return PaperOrCustom(index).code; }

int PAPER::FindBySize(int side, int other_side) {
  const auto [width, height] = std::minmax(side, other_side);
  for (int index = 0; index < kCustom; ++index) {
    const CSize size = kPapers[index].size;
    if (std::abs(size.cx - width) < kTolerance && std::abs(size.cy - height) < kTolerance) return index;
  }
  return kCustom;
}

void SetPaperSize(DEVMODE& mode, int length, int width) {
  mode.dmFields |= DM_PAPERSIZE;
  if (const int paper = PAPER::FindBySize(length, width); paper != PAPER::kCustom) {
    mode.dmPaperSize = static_cast<short>(PAPER::GetNameId(paper));
    mode.dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);  // Left from another form, they would win over the code.
    return;
  }
  mode.dmPaperSize = DMPAPER_USER;
  mode.dmPaperLength = ToTenthsOfMillimetre(length);
  mode.dmPaperWidth = ToTenthsOfMillimetre(width);
  mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
}

void SetPaperOrientation(DEVMODE& mode, bool landscape) {
  mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  mode.dmFields |= DM_ORIENTATION;
}
