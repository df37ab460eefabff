#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "formula/formula_set.h"
#include "formula/formula_value.h"

// The least owner that a formula set can have: named fields with the ids 1, 2, 3... Any run of ids is a valid range,
// written "R[first..last]".
class FakeForm {
 public:
  struct Field {
    std::string name;
    FORMULA_VALUE value;
    std::string text{};
    bool up_to_date = true;
    int times_stored = 0;
    uint16_t next_cell = 0;  // When it is not the following id.
  };

  uint16_t Add(std::string name, FORMULA_VALUE value = FORMULA_VALUE::Number(0)) {
    const auto id = static_cast<uint16_t>(fields.size() + 1);
    fields[id].name = std::move(name);
    Put(id, value);
    return id;
  }

  void Put(uint16_t id, const FORMULA_VALUE& value) {
    fields.at(id).value = value;
    if (value.kind == FORMULA_VALUE::Kind::Text) fields.at(id).text = value.text;
  }

  // The compiler's message; empty on success.
  std::string Compile(uint16_t id, const std::string& formula) {
    char message[kFormulaNameSize] = "";
    const bool compiled = set.AddFormula(id, formula.c_str(), message);
    EXPECT_EQ(compiled, !*message) << formula;
    return message;
  }

  void AddTokens(uint16_t id, const std::vector<uint8_t>& tokens) {
    auto* copy = new uint8_t[tokens.size()];
    std::ranges::copy(tokens, copy);
    set.AddFormulaDirect(id, copy, static_cast<short>(tokens.size()));
  }

  void CalculateAll() {
    set.SetAllOutOfDate();
    set.Calculate(0);
  }

  std::string FormulaOf(uint16_t id) {
    char text[kFormulaTextSize];
    return set.GetFormulaString(id, text) ? text : "(none)";
  }

  // A number to twelve digits, a text in quotes, or "#" and an error code.
  std::string ValueOf(uint16_t id) const {
    const Field& field = fields.at(id);
    if (field.value.kind == FORMULA_VALUE::Kind::Text) return '"' + field.text + '"';
    if (field.value.kind == FORMULA_VALUE::Kind::Error) return '#' + std::to_string(field.value.error);
    if (field.value.kind == FORMULA_VALUE::Kind::Range) return "range";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.12g", field.value.number);
    return digits;
  }

  // The shortest digits that read back as the number: two widths give the same text only for the same double.
  std::string ShortestNumberOf(uint16_t id) const {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), fields.at(id).value.number).ptr};
  }

  std::map<uint16_t, Field> fields;
  int requests = 0;
  FORMULA_SET set{this, Callback};

 private:
  static uint16_t CALLBACK Callback(void* owner, uint16_t request, uintptr_t a, uintptr_t b) {
    return static_cast<FakeForm*>(owner)->Answer(FormulaRequest{request}, a, b);
  }

  uint16_t Answer(FormulaRequest request, uintptr_t a, uintptr_t b) {
    ++requests;
    const auto id = static_cast<uint16_t>(a);
    const bool exists = fields.contains(id);
    unsigned first = GetCellRangeFirstId(a), last = GetCellRangeLastId(a);
    switch (request) {
      case FormulaRequest::FindField:
        for (const auto& [each, field] : fields) {
          if (field.name == reinterpret_cast<const char*>(a)) return *reinterpret_cast<uint16_t*>(b) = each, true;
        }
        return false;
      case FormulaRequest::FieldExists:
        return exists;
      case FormulaRequest::IsFieldUpToDate:
        return !exists || fields[id].up_to_date;
      case FormulaRequest::SetFieldUpToDate:
        if (exists) fields[id].up_to_date = b;
        return exists;
      case FormulaRequest::GetFieldName:
        return std::snprintf(reinterpret_cast<char*>(b), kFormulaNameSize, "%s", fields.at(id).name.c_str());
      case FormulaRequest::GetFieldKind:
        return fields.at(id).value.kind == FORMULA_VALUE::Kind::Text ? 2 : 1;
      case FormulaRequest::GetFieldValue: {
        auto& value = *reinterpret_cast<FORMULA_VALUE*>(b) = exists ? fields[id].value : FORMULA_VALUE::Error();
        if (value.kind == FORMULA_VALUE::Kind::Text) value.text = fields[id].text.c_str();
        return 0;
      }
      case FormulaRequest::SetFieldValue:
        Put(id, *reinterpret_cast<const FORMULA_VALUE*>(b));
        return ++fields[id].times_stored;
      case FormulaRequest::ParseRange:
        if (std::sscanf(reinterpret_cast<const char*>(a), "R[%u..%u]", &first, &last) != 2) return false;
        return *reinterpret_cast<CellRange*>(b) = first << 16 | last, true;
      case FormulaRequest::IsRangeValid:
        return first < last && fields.contains(first) && fields.contains(last);
      case FormulaRequest::GetRangeText:
        return std::snprintf(reinterpret_cast<char*>(b), kFormulaNameSize, "R[%u..%u]", first, last);
      case FormulaRequest::FirstCell:
        return first;
      case FormulaRequest::NextCell:
        if (b >= last || !fields.contains(b)) return 0;
        return fields[b].next_cell ? fields[b].next_cell : b + 1;
      case FormulaRequest::IsRangeUpToDate:
        return std::all_of(fields.find(first), ++fields.find(last), [](auto& cell) { return cell.second.up_to_date; });
      default:
        ADD_FAILURE() << "There is no file.";
        return 0;
    }
  }
};

inline std::string Repeated(const std::string& text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// A result as the shortest digits that read back as the same double, so that two widths agree on the text only when
// they agree on the number; an error as "#" and its code.
inline std::string ExactValue(const FORMULA_VALUE& value) {
  if (value.kind == FORMULA_VALUE::Kind::Error) return '#' + std::to_string(value.error);
  if (value.kind != FORMULA_VALUE::Kind::Number) return "not a number";
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), value.number).ptr};
}

// Every formula whose exact result is not the text beside it, in one message: a width that differs mostly differs in
// several places.
inline std::string DifferingResults(std::span<const std::pair<std::string, std::string>> cases) {
  FakeForm form;
  const uint16_t result = form.Add("Result");
  std::string differences;
  for (const auto& [formula, expected] : cases) {
    if (form.Compile(result, formula) != "") return formula + " does not compile";
    form.CalculateAll();
    const std::string value = ExactValue(form.fields.at(result).value);
    if (value != expected) differences += formula + " gives " + value + ", not " + expected + "\n";
  }
  return differences;
}
