#pragma once

// Makes form files from code, for the sample form and for tests:
//
//   FormBuilder form;
//   form.Text("Name").Required().Help("Your full name.");
//   form.Number("Qty").Default("2");
//   form.Number("Total", {720, 3000, 2160, 3300}).Mask("$0.00").Formula("Qty*4.5").Bold();
//   form.Button("Send").Submit("http://example.com/order");
//   form.Save(path);
//
// Rectangles are page twips. An object that is given none goes below the previous such object. Fields take the ids
// 1, 2, 3... and their places in the filling order as they are added. Whatever cannot be done throws.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fielddata/types/check_type.h"
#include "fielddata/types/numbers/number_type.h"
#include "framework/io/file.h"
#include "host/application/summary_info.h"
#include "model/document/form_document.h"
#include "model/images/image.h"
#include "model/objects/buttons/action_button.h"
#include "model/objects/tables/cell.h"
#include "model/objects/tables/table.h"

class BUTTON_ACTION;
class FormBuilder;

// Changes the look of one or more objects. Each setter answers the handle, so that calls can be chained.
template <class Handle>
class LookSetters {
 public:
  Handle& Name(const std::string& name);
  Handle& Font(const std::string& typeface, double points);
  Handle& Bold();
  Handle& Italic();
  Handle& Ink(COLORREF colour);
  Handle& AlignLeft();
  Handle& Centre();
  Handle& AlignRight();
  Handle& Fill(COLORREF colour);
  Handle& NoFill();
  Handle& Frame(COLORREF colour, int width = 20);
  Handle& NoFrame();
  Handle& Rounded();
  Handle& Shadow(COLORREF colour, int offset);
  Handle& Hidden();

 protected:
  explicit LookSetters(std::vector<FORMOBJ*> objects) : objects_(std::move(objects)) {}

  template <class Change>
  Handle& Each(Change change) {
    for (FORMOBJ* object : objects_) change(*object);
    return static_cast<Handle&>(*this);
  }

  std::vector<FORMOBJ*> objects_;
};

class ObjectHandle : public LookSetters<ObjectHandle> {
 public:
  explicit ObjectHandle(std::vector<FORMOBJ*> objects) : LookSetters(std::move(objects)) {}

  FORMOBJ& object() const { return *objects_.front(); }
};

// One field, or the cells of one column.
class FieldHandle : public LookSetters<FieldHandle> {
 public:
  FieldHandle(FormBuilder& form, std::vector<FORMOBJ*> fields) : LookSetters(std::move(fields)), form_(&form) {}

  FFIELD& field() const { return static_cast<FFIELD&>(*objects_.front()); }
  uint16_t id() const { return field().GetFieldId(); }

  FieldHandle& Help(const std::string& text);
  FieldHandle& Required();
  FieldHandle& Locked();
  FieldHandle& Default(const std::string& text);  // As typed. It is also the value that the file holds.
  FieldHandle& MustBe(const ConditionTexts& condition);
  FieldHandle& List(const std::vector<std::string>& values, bool list_only = false);
  // May name fields that are added later. In a column, "[#]" stands for the cell's own row.
  FieldHandle& Formula(const std::string& text);

  // Numbers and dates. A number's mask also serves for zero and, behind a minus sign, for negative values.
  FieldHandle& Mask(const std::string& pattern);
  // Numbers.
  FieldHandle& Masks(const NumberMasks& masks);
  FieldHandle& Decimals(int places);
  FieldHandle& Default(double number);  // Any number, even one that nobody could type.
  FieldHandle& AutoIncrement();
  // Check boxes.
  FieldHandle& Checked();
  FieldHandle& Exclusive();
  FieldHandle& Mark(CheckStyle style);

 private:
  FormBuilder* form_;
};

class ButtonHandle : public LookSetters<ButtonHandle> {
 public:
  explicit ButtonHandle(FActionButton& button) : LookSetters({&button}) {}

  FActionButton& button() const { return static_cast<FActionButton&>(*objects_.front()); }

  // Each appends an action.
  ButtonHandle& Action(std::unique_ptr<BUTTON_ACTION> action);
  ButtonHandle& Submit(const std::string& address);
  ButtonHandle& Validate();
  ButtonHandle& Print();
  ButtonHandle& Initialize();
};

// The cells are called "Table.Column[1]", "Table.Column[2]"... They are numbered column by column and filled in row by
// row.
class TableHandle {
 public:
  TableHandle(FormBuilder& form, FTABLE& table) : form_(&form), table_(&table) {}

  FTABLE& table() const { return *table_; }
  FieldHandle Column(const std::string& name) const;
  FieldHandle Cell(const std::string& column, int row) const;  // Rows count from 1.
  FieldHandle Cells() const;
  ObjectHandle Header(const std::string& column) const;
  ObjectHandle Headers() const;
  ObjectHandle Lines() const;

 private:
  int IndexOf(const std::string& column) const;

  FormBuilder* form_;
  FTABLE* table_;
};

struct TableColumn {
  std::string name;
  FieldType type = FieldType::Text;
  int width = 1440;
  std::string heading{};  // The name, unless given.
};

class FormBuilder {
 public:
  static constexpr int kRowHeight = 360;

  FormBuilder();
  ~FormBuilder();

  // What is added from now on goes on a new page: Letter, unless it is given another paper.
  void NewPage();
  void NewPage(CSize paper);
  // What is added between these two calls forms a group, and so exclusive check boxes form a set. Groups may nest.
  void BeginGroup();
  void EndGroup();

  void Tip(std::string text);
  // The file gets summary information when there is a title.
  FORMSUMMARY& summary() { return summary_; }
  CONTACTINFO& contact() { return contact_; }

  ObjectHandle Label(const std::string& text, const CRect& rect = {});
  ObjectHandle Box(const CRect& rect = {});
  ObjectHandle Ellipse(const CRect& rect = {});
  ObjectHandle Line(CPoint from, CPoint to);  // Horizontal or vertical.
  ObjectHandle Picture(Bytes image, const CRect& rect = {}, ImageKind kind = ImageKind::Raster);
  ObjectHandle Object(ObjectType type, const CRect& rect = {});  // Any other kind, with its defaults.

  FieldHandle Field(FieldType type, const std::string& name, const CRect& rect = {});
  FieldHandle Text(const std::string& name, const CRect& rect = {}) { return Field(FieldType::Text, name, rect); }
  FieldHandle Memo(const std::string& name, const CRect& rect = {}) { return Field(FieldType::Memo, name, rect); }
  FieldHandle Number(const std::string& name, const CRect& rect = {}) { return Field(FieldType::Number, name, rect); }
  FieldHandle Date(const std::string& name, const CRect& rect = {}) { return Field(FieldType::Date, name, rect); }
  FieldHandle Check(const std::string& name, const std::string& label = {}, const CRect& rect = {});

  // A row of headings above `rows` rows of cells.
  TableHandle Table(const std::string& name, const std::vector<TableColumn>& columns, int rows, CPoint top_left = {},
                    int row_height = kRowHeight);
  ButtonHandle Button(const std::string& caption, const CRect& rect = {});

  // The form as it stands, with its formulas compiled and calculated.
  FDOCUMENT& document();
  FORMMODEL& model() { return document().GetFormModel(); }
  void Save(const std::string& path);

 private:
  friend class FieldHandle;

  FORMOBJ& Add(ObjectType type, const CRect& rect, CSize automatic_size);
  CRect Place(const CRect& rect, CSize automatic_size);
  void SetUpField(FFIELD& field, FieldType type);
  void CompileFormulas();

  std::unique_ptr<FDOCUMENT> document_;
  std::vector<FOBJLIST*> open_lists_;  // The form's list, then those of the groups that have been begun.
  std::vector<std::pair<FFIELD*, std::string>> pending_formulas_;
  FORMSUMMARY summary_;
  CONTACTINFO contact_;
  uint16_t page_ = 1;
  uint16_t last_field_id_ = 0;
  int next_top_;
};

// Packed 24-bit DIBs, for `FormBuilder::Picture`.
Bytes MakeDib(CSize size, const std::function<COLORREF(CPoint)>& colour_at);
Bytes MakeSolidDib(CSize size, COLORREF colour);
