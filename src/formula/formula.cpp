/*
 * Finds the fields that a formula refers to by walking its tokens without evaluating them. Both
 * queries share one walk, which skips ranges that the owner calls invalid and keeps what was
 * gathered before a damaged token.
 */
#include "formula/formula.h"

#include "framework/base/int_exception.h"

namespace {

// Visits the field and range tokens before the first damaged one.
template <class FieldVisitor, class RangeVisitor>
void ForEachReference(TokenBytes tokens, const FormulaOwner& owner, FieldVisitor on_field, RangeVisitor on_range) {
  try {
    ForEachToken(tokens, [&](const FormulaToken& token) {
      if (token.kind == FormulaToken::Kind::Field) on_field(token.field_id);
      if (token.kind == FormulaToken::Kind::Range && owner.IsRangeValid(token.range)) on_range(token.range);
    });
  } catch (const CIntException&) {
    // Evaluation stops at the same token, so nothing beyond it can matter.
  }
}

}  // namespace

bool FORMULA::DependsOn(uint16_t field_id, const FormulaOwner& owner) const {
  bool depends = false;
  ForEachReference(
      tokens_, owner,
      [&](uint16_t id) { depends = depends || id == field_id || (!owner.IsUpToDate(id) && owner.FieldExists(id)); },
      [&](CellRange range) {
        // An out-of-date range settles the answer, so the cells are compared one by one only while
        // the answer is still open.
        depends = depends || !owner.IsRangeUpToDate(range);
        if (!depends) owner.ForEachCell(range, [&](uint16_t id) { depends |= id == field_id; });
      });
  return depends;
}

std::vector<uint16_t> FORMULA::GetOperandFields(const FormulaOwner& owner) const {
  std::vector<uint16_t> ids;
  // Ids are added as the walk meets them, so a field that is used twice is listed twice.
  const auto add = [&](uint16_t id) { ids.push_back(id); };
  ForEachReference(tokens_, owner, add, [&](CellRange range) { owner.ForEachCell(range, add); });
  return ids;
}
