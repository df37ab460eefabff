#include "formula/compiler.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <string>
#include <vector>

#include "formula/decimal_text.h"
#include "formula/formula_list.h"
#include "formula/operation_table.h"
#include "framework/base/int_exception.h"
#include "resources/formula_ids.h"

namespace {

using Kind = FormulaToken::Kind;
using Notation = FormulaOperation::Notation;

constexpr size_t kLongestName = 100;
constexpr size_t kLongestNumber = 39;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNameCharacter(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' || c == '[' || c == ']';
}

// The length of what could be a number at the start of the text.
size_t NumberLength(std::string_view text) {
  size_t length = 0;
  for (bool after_e = false; length < text.size(); ++length) {
    const char c = text[length];
    const bool is_e = length > 0 && (c == 'E' || c == 'e');
    if (!IsDigit(c) && c != '.' && !is_e && !(after_e && (c == '+' || c == '-'))) break;
    after_e = is_e;
  }
  return length;
}

// Refuses references that lead back to the field whose formula is being compiled. Each field is followed only once.
class CircularityCheck {
 public:
  CircularityCheck(uint16_t target_id, const FormulaList& formulas, const FormulaOwner& owner)
      : target_id_(target_id), formulas_(formulas), owner_(owner) {}

  void CheckCircularReference(uint16_t id) {
    Reach(id);
    FollowFormulas();
  }

  void CheckCircularRange(CellRange range) {
    ReachCells(range);
    FollowFormulas();
  }

 private:
  void Reach(uint16_t id) {
    if (id == target_id_) throw CIntException(IDS_FORMULA_CIRCULAR);
    if (reached_[id]) return;
    reached_[id] = true;
    if (const FORMULA* formula = formulas_.Find(id)) unread_.push_back(formula);
  }

  void ReachCells(CellRange range) {
    if (!owner_.ForEachCell(range, [this](uint16_t id) { Reach(id); })) throw CIntException(IDS_FORMULA_INVALID_RANGE);
  }

  void FollowFormulas() {
    while (!unread_.empty()) {
      const FORMULA* formula = unread_.back();
      unread_.pop_back();
      ForEachToken(formula->tokens(), [this](const FormulaToken& token) {
        if (token.kind == Kind::Field) Reach(token.field_id);
        if (token.kind == Kind::Range) ReachCells(token.range);
      });
    }
  }

  uint16_t target_id_;
  const FormulaList& formulas_;
  const FormulaOwner& owner_;
  std::bitset<0x10000> reached_;
  std::vector<const FORMULA*> unread_;
};

// Turns infix text into postfix tokens. An operator waits on a stack until one that binds no tighter follows it; a
// bracket or function waits until its arguments have been read. The stacks grow with the text rather than the machine
// stack, so that however deep a text is nested, the first mistake in it is the one reported; any text too deep to store
// has its stream overflow on the way.
class Parser {
 public:
  Parser(std::string_view text, uint16_t field_id, const FormulaList& formulas, const FormulaOwner& owner)
      : rest_(text), owner_(owner), circularity_(field_id, formulas, owner) {}

  TokenWriter Parse() {
    for (bool ended = false; !ended;) {
      while (const auto* prefix = Accept(MatchFormulaOperator(rest_, Notation::Prefix))) waiting_.push_back(prefix);
      if (ParseOperand()) ended = ParseOperators();
    }
    tokens_.Put(Kind::End);
    return tokens_;
  }

 private:
  // A bracket or a function whose arguments are being read.
  struct OpenCall {
    const FormulaOperation* function;
    int count;
    size_t waiting_base;  // Below this, the operators waiting on the stack are not its own.
  };

  bool Accept(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  const FormulaOperation* Accept(const FormulaOperation* matched) {
    if (matched) rest_.remove_prefix(std::strlen(matched->name));
    return matched;
  }

  void WriteOperators(int least_precedence) {
    const size_t base = open_calls_.empty() ? 0 : open_calls_.back().waiting_base;
    while (waiting_.size() > base && waiting_.back()->precedence >= least_precedence) {
      const FormulaOperation& operation = *waiting_.back();
      waiting_.pop_back();
      tokens_.PutOperation(operation, operation.parameters);
    }
  }

  // False when a function's arguments start instead. A field comes before a number, so a field named "12" hides that
  // number.
  bool ParseOperand() {
    if (rest_.empty()) throw CIntException(IDS_FORMULA_ENDS_WITH_OPERATOR);
    if (const auto* function = Accept(MatchFormulaFunction(rest_))) {
      if (function->parameters != 0 || !Accept(')')) {
        open_calls_.push_back({function, 0, waiting_.size()});
        return false;
      }
      tokens_.PutOperation(*function, 0);
    } else if (!ParseReference() && !ParseNumber() && !ParseLiteral()) {
      throw CIntException(IDS_FORMULA_INVALID);
    }
    return true;
  }

  // What follows an operand: false when an operand is to follow again, true at the end of the text.
  bool ParseOperators() {
    for (;;) {
      if (const auto* infix = Accept(MatchFormulaOperator(rest_, Notation::Infix))) {
        WriteOperators(infix->precedence);
        waiting_.push_back(infix);
        return false;
      }
      if (!rest_.empty() && rest_.front() != ')' && rest_.front() != ',') throw CIntException(IDS_FORMULA_INVALID);
      WriteOperators(0);
      if (open_calls_.empty()) {
        if (!rest_.empty()) throw CIntException(IDS_FORMULA_UNOPENED_BRACKET);
        return true;
      }
      if (rest_.empty()) throw CIntException(IDS_FORMULA_UNCLOSED_BRACKET);
      OpenCall& call = open_calls_.back();
      if (++call.count != call.function->parameters && Accept(',')) return false;
      if (!Accept(')') || !call.function->Takes(call.count)) throw CIntException(IDS_FORMULA_WRONG_PARAMETER_COUNT);
      tokens_.PutOperation(*call.function, call.count);
      open_calls_.pop_back();
    }
  }

  bool ParseReference() {
    const size_t length = std::ranges::find_if_not(rest_, IsNameCharacter) - rest_.begin();
    if (length == 0 || length > kLongestName) return false;
    char name[kLongestName + 1];
    CopyText(name, rest_.substr(0, length));

    if (const auto id = owner_.FindField(name)) {
      circularity_.CheckCircularReference(*id);
      tokens_.Put(Kind::Field);
      tokens_.Put(*id);
    } else if (const auto range = owner_.ParseRange(name)) {
      circularity_.CheckCircularRange(*range);
      tokens_.Put(Kind::Range);
      tokens_.Put(*range);
    } else {
      return false;
    }
    rest_.remove_prefix(length);
    return true;
  }

  bool ParseNumber() {
    const size_t length = NumberLength(rest_);
    if (length == 0 || length > kLongestNumber) return false;
    const double number = ReadLeadingDecimal(rest_.substr(0, length));
    rest_.remove_prefix(length);
    tokens_.Put(Accept('%') ? Kind::Percentage : Kind::Number);
    tokens_.Put(number);
    return true;
  }

  // A literal that is never closed is a mistake however long it is, so it is read whole before it is stored.
  bool ParseLiteral() {
    if (!Accept('"')) return false;
    std::string text;
    while (!Accept('"')) text += TakeLiteralCharacter();
    tokens_.Put(Kind::Text);
    for (const char c : text) tokens_.Put(c);
    tokens_.Put('\0');
    return true;
  }

  // A backslash that escapes nothing stands for itself.
  char TakeLiteralCharacter() {
    if (rest_.empty()) throw CIntException(IDS_FORMULA_CORRUPT);
    const char c = rest_.front();
    rest_.remove_prefix(1);
    if (c != '\\' || Accept('\\')) return c;
    if (Accept('"')) return '"';
    return Accept('E') || Accept('e') ? '\r' : c;
  }

  std::string_view rest_;
  const FormulaOwner& owner_;
  CircularityCheck circularity_;
  TokenWriter tokens_;
  std::vector<const FormulaOperation*> waiting_;
  std::vector<OpenCall> open_calls_;
};

}  // namespace

TokenWriter CompileFormula(std::string_view text, uint16_t field_id, const FormulaList& formulas,
                           const FormulaOwner& owner) {
  TokenWriter tokens = Parser(text, field_id, formulas, owner).Parse();
  CheckFormulaTypes(tokens.bytes(), owner);
  return tokens;
}
