// The handles through which the form builder's objects are changed.

#include <stdexcept>

#include "fielddata/text/text_style.h"
#include "fielddata/types/dates/date_type.h"
#include "model/fonts/typeface_table.h"
#include "model/objects/buttons/actions/action_list.h"
#include "model/objects/buttons/actions/command_actions.h"
#include "model/objects/buttons/actions/web_actions.h"
#include "model/objects/field/field_values.h"
#include "sample/form_builder.h"

namespace {

constexpr int kListLineHeight = 260;

uint16_t IndexOfTypeface(const std::string& name) {
  TYPEFACETABLE& table = GetTypefaceTable();
  const TYPEFACE* known = table.FindByName(name);
  return table.FindOrAdd(known ? *known : TYPEFACE(name, DEFAULT_PITCH, ANSI_CHARSET));
}

// Both answer a change to an object, which leaves alone an object without that attribute.
template <class Change>
auto ChangeFormat(Change change) {
  return [change](FORMOBJ& object) {
    if (std::optional<CHARFORMAT> format = object.GetCharFormat()) {
      change(*format);
      object.ApplyCharFormat(*format);
    }
  };
}

template <class Change>
auto ChangeFrame(Change change) {
  return [change](FORMOBJ& object) {
    if (std::optional<BORDER> frame = object.GetBorder()) {
      change(*frame);
      object.SetBorder(*frame);
    }
  };
}

FFIELD& AsField(FORMOBJ& object) { return static_cast<FFIELD&>(object); }

template <class Type = DATATYPE>
Type& TypeOf(FORMOBJ& field) {
  auto* type = dynamic_cast<Type*>(AsField(field).GetDataType());
  if (!type) throw std::runtime_error(field.GetName() + " is not that kind of field.");
  return *type;
}

void Require(const Verdict& verdict, const FORMOBJ& field) {
  if (!verdict) throw std::runtime_error(field.GetName() + " refuses that rule.");
}

template <class Objects>
std::vector<FORMOBJ*> AsObjects(const Objects& pointers) {
  std::vector<FORMOBJ*> objects;
  for (const auto& pointer : pointers) objects.push_back(&*pointer);
  return objects;
}

}  // namespace

template <class Handle>
Handle& LookSetters<Handle>::Name(const std::string& name) {
  return Each([&](FORMOBJ& object) { object.SetName(name); });
}

template <class Handle>
Handle& LookSetters<Handle>::Font(const std::string& typeface, double points) {
  return Each(ChangeFormat([&](CHARFORMAT& format) {
    format.typeface = IndexOfTypeface(typeface);
    format.size = static_cast<uint16_t>(points * kTwipsPerPoint);
  }));
}

template <class Handle>
Handle& LookSetters<Handle>::Bold() {
  return Each(ChangeFormat([](CHARFORMAT& format) { format.bold = CHARFORMAT::kOn; }));
}

template <class Handle>
Handle& LookSetters<Handle>::Italic() {
  return Each(ChangeFormat([](CHARFORMAT& format) { format.italic = CHARFORMAT::kOn; }));
}

template <class Handle>
Handle& LookSetters<Handle>::Ink(COLORREF colour) {
  return Each(ChangeFormat([&](CHARFORMAT& format) { format.colour = colour; }));
}

template <class Handle>
Handle& LookSetters<Handle>::AlignLeft() {
  return Each([](FORMOBJ& object) { object.SetTextOption(kAlignLeft); });
}

template <class Handle>
Handle& LookSetters<Handle>::Centre() {
  return Each([](FORMOBJ& object) { object.SetTextOption(kAlignCentre); });
}

template <class Handle>
Handle& LookSetters<Handle>::AlignRight() {
  return Each([](FORMOBJ& object) { object.SetTextOption(kAlignRight); });
}

template <class Handle>
Handle& LookSetters<Handle>::Fill(COLORREF colour) {
  return Each([&](FORMOBJ& object) { object.SetShade({RGB(0, 0, 0), colour, BASICSHADE::kBackgroundOnly}); });
}

template <class Handle>
Handle& LookSetters<Handle>::NoFill() {
  BASICSHADE none;
  none.SetTransparent(true);
  return Each([&](FORMOBJ& object) { object.SetShade(none); });
}

template <class Handle>
Handle& LookSetters<Handle>::Frame(COLORREF colour, int width) {
  return Each(ChangeFrame([&](BORDER& frame) {
    frame.SetLineCount(1);
    frame.SetColour(colour);
    frame.SetWidth(width);
  }));
}

template <class Handle>
Handle& LookSetters<Handle>::NoFrame() {
  return Each(ChangeFrame([](BORDER& frame) { frame.SetLineCount(0); }));
}

template <class Handle>
Handle& LookSetters<Handle>::Rounded() {
  return Each(ChangeFrame([](BORDER& frame) {
    frame.SetRoundedFlag(true);
    frame.SetRounded(true);
  }));
}

template <class Handle>
Handle& LookSetters<Handle>::Shadow(COLORREF colour, int offset) {
  return Each([&](FORMOBJ& object) { object.SetShadow(SHADOW(colour, offset, offset)); });
}

template <class Handle>
Handle& LookSetters<Handle>::Hidden() {
  return Each([](FORMOBJ& object) { object.SetHidden(true); });
}

template class LookSetters<ObjectHandle>;
template class LookSetters<FieldHandle>;
template class LookSetters<ButtonHandle>;

FieldHandle& FieldHandle::Help(const std::string& text) {
  return Each([&](FORMOBJ& field) { AsField(field).SetHelpText(text); });
}

FieldHandle& FieldHandle::Required() {
  return Each([](FORMOBJ& field) { AsField(field).SetRequired(true); });
}

FieldHandle& FieldHandle::Locked() {
  return Each([](FORMOBJ& field) { AsField(field).SetNoInput(true); });
}

FieldHandle& FieldHandle::Default(const std::string& text) {
  return Each([&](FORMOBJ& field) {
    Require(TypeOf(field).SetDefaultText(text), field);
    AsField(field).ResetValue();
  });
}

FieldHandle& FieldHandle::MustBe(const ConditionTexts& condition) {
  return Each([&](FORMOBJ& field) { Require(TypeOf(field).SetCondition(condition), field); });
}

FieldHandle& FieldHandle::List(const std::vector<std::string>& values, bool list_only) {
  return Each([&](FORMOBJ& field) {
    const bool numbers = TypeOf(field).GetTypeCode() == FieldType::Number;
    AsField(field).SetListValues(numbers ? std::make_unique<NumberDTListBoxVals>(values, list_only)
                                         : std::make_unique<LISTBOXVALUES>(values, list_only),
                                 values.size() * kListLineHeight);
  });
}

FieldHandle& FieldHandle::Formula(const std::string& text) {
  return Each([&](FORMOBJ& object) {
    FFIELD& field = AsField(object);
    std::string formula = text;
    for (size_t mark; (mark = formula.find("[#]")) != std::string::npos;) {
      formula.replace(mark + 1, 1, std::to_string(field.GetRow() + 1));
    }
    field.SetNoInput(true);
    form_->pending_formulas_.emplace_back(&field, formula);
  });
}

FieldHandle& FieldHandle::Mask(const std::string& pattern) {
  if (TypeOf(field()).GetTypeCode() == FieldType::Date) {
    return Each([&](FORMOBJ& field) { TypeOf<DATEDATATYPE>(field).SetMask(pattern); });
  }
  const NUMBERFORMAT positive{.pattern = pattern};
  return Masks({.positive = positive, .negative = {.pattern = '-' + pattern}, .zero = positive});
}

FieldHandle& FieldHandle::Masks(const NumberMasks& masks) {
  return Each([&](FORMOBJ& field) { TypeOf<NUMBERDATATYPE>(field).SetMasks(masks); });
}

FieldHandle& FieldHandle::Decimals(int places) {
  return Each([&](FORMOBJ& field) { TypeOf<NUMBERDATATYPE>(field).SetDecimalPlaces(places); });
}

FieldHandle& FieldHandle::Default(double number) {
  return Each([&](FORMOBJ& field) {
    TypeOf<NUMBERDATATYPE>(field).SetDefault(number);
    AsField(field).ResetValue();
  });
}

FieldHandle& FieldHandle::AutoIncrement() {
  return Each([](FORMOBJ& field) { TypeOf<NUMBERDATATYPE>(field).SetAutoIncrement(true); });
}

FieldHandle& FieldHandle::Checked() {
  return Each([](FORMOBJ& field) {
    TypeOf<CHECK_DATATYPE>(field).SetDefaultChecked(true);
    AsField(field).ResetValue();
  });
}

FieldHandle& FieldHandle::Exclusive() {
  return Each([](FORMOBJ& field) { TypeOf<CHECK_DATATYPE>(field).SetExclusive(true); });
}

FieldHandle& FieldHandle::Mark(CheckStyle style) {
  return Each([&](FORMOBJ& field) { TypeOf<CHECK_DATATYPE>(field).SetStyle(style); });
}

ButtonHandle& ButtonHandle::Action(std::unique_ptr<BUTTON_ACTION> action) {
  button().actions().Add(std::move(action));
  return *this;
}

ButtonHandle& ButtonHandle::Submit(const std::string& address) {
  return Action(std::make_unique<SUBMIT_ACTION>(address));
}

ButtonHandle& ButtonHandle::Validate() { return Action(std::make_unique<VALIDATE_ACTION>()); }

ButtonHandle& ButtonHandle::Print() { return Action(std::make_unique<PRINT_ACTION>()); }

ButtonHandle& ButtonHandle::Initialize() { return Action(std::make_unique<INITFIELDS_ACTION>()); }

int TableHandle::IndexOf(const std::string& column) const {
  for (int index = 0; index < table_->GetColumnCount(); ++index) {
    if (table_->GetColumnName(index) == column) return index;
  }
  throw std::runtime_error("The table has no column " + column + '.');
}

FieldHandle TableHandle::Column(const std::string& name) const {
  const int rows = table_->GetRowCount();
  return FieldHandle(*form_, AsObjects(std::span(table_->cells()).subspan(IndexOf(name) * rows, rows)));
}

FieldHandle TableHandle::Cell(const std::string& column, int row) const {
  FCELL* cell = table_->GetCell(IndexOf(column), row - 1);
  if (!cell) throw std::runtime_error("The table has no row " + std::to_string(row) + '.');
  return FieldHandle(*form_, {cell});
}

FieldHandle TableHandle::Cells() const { return FieldHandle(*form_, AsObjects(table_->cells())); }

ObjectHandle TableHandle::Header(const std::string& column) const {
  return ObjectHandle({&table_->GetColumnHeader(IndexOf(column))});
}

ObjectHandle TableHandle::Headers() const {
  std::vector<FORMOBJ*> headers;
  for (int index = 0; index < table_->GetColumnCount(); ++index) headers.push_back(&table_->GetColumnHeader(index));
  return ObjectHandle(headers);
}

ObjectHandle TableHandle::Lines() const { return ObjectHandle(AsObjects(table_->GetLines())); }
