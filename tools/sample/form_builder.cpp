#include "sample/form_builder.h"

#include <stdexcept>

#include "framework/io/compound_file.h"
#include "model/document/file/form_file.h"
#include "model/document/filling_order.h"
#include "model/document/formula_bridge.h"
#include "model/images/image_list.h"
#include "model/objects/group.h"
#include "model/objects/picture.h"
#include "model/objects/text_object.h"
#include "model/pages/layout.h"
#include "model/pages/page_list.h"
#include "model/pages/paper.h"

namespace {

constexpr int kMargin = 720;
constexpr int kGap = 120;
constexpr CSize kLineSize(2880, FormBuilder::kRowHeight);
constexpr CSize kBlockSize(2880, 3 * FormBuilder::kRowHeight);
constexpr CSize kButtonSize(1440, FormBuilder::kRowHeight);

constexpr char kTypeface[] = "Arial";
constexpr int kPoints = 10;

void WriteField(RECORDARCHIVE& records, uint32_t number) { records.Write<uint32_t>(number); }

void WriteField(RECORDARCHIVE& records, const std::string& text) {
  records.Write<uint16_t>(text.size());
  records.WriteText(text);
}

template <class Part>
void WritePart(RECORDARCHIVE& records, Part part) {
  records.WriteGroup(Part::kTag, [&] {
    part.ForEachField(
        [&](RecordTag tag, const auto& field) { records.WriteRecord(tag, [&] { WriteField(records, field); }); });
  });
}

void WriteSummaryInfo(IStorage* storage, const FORMSUMMARY& summary, const CONTACTINFO& contact) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  RECORDARCHIVE records(archive);
  records.WriteGroup('A', [&] {
    WritePart(records, summary);
    WritePart(records, contact);
  });
  archive.Close();
  WriteWholeStream(storage, kSummaryInfoStream, file.bytes());
}

}  // namespace

FormBuilder::FormBuilder() : document_(std::make_unique<FDOCUMENT>()), next_top_(kMargin) {
  document_->SetAutoDelete(false);
  document_->OnNewDocument();
  open_lists_.push_back(&document_->GetFormModel().GetObjects());
}

FormBuilder::~FormBuilder() = default;

void FormBuilder::NewPage() { NewPage(*PAPER::GetSize(PAPER::kLetter)); }

void FormBuilder::NewPage(CSize paper) {
  FORMMODEL& form = document_->GetFormModel();
  FLAYLIST& layouts = form.GetLayouts();
  uint16_t position = 1;
  if (paper != layouts.GetHead().GetSize()) {
    FLAYOUT& layout = layouts.AppendLayout(layouts.GetHead());
    layout.SetPaper(paper, kMargin);
    layout.SetLandscape(paper.cx > paper.cy);
    position = layouts.GetCount();
  }
  form.GetPages().AppendPage({.layout = position});
  ++page_;
  next_top_ = kMargin;
}

void FormBuilder::BeginGroup() {
  FOBJLIST& list = *open_lists_.back();
  auto& group = static_cast<FGROUP&>(list.Append(list.CreateObject(ObjectType::Group)));
  group.SetPage(page_);
  open_lists_.push_back(&group.members());
}

void FormBuilder::EndGroup() {
  if (open_lists_.size() == 1) throw std::runtime_error("No group has been begun.");
  open_lists_.pop_back();
  FORMOBJ& group = *open_lists_.back()->GetTail();
  group.SetRect(group.GetBounds());
}

void FormBuilder::Tip(std::string text) { document_->GetFormModel().SetTipText(std::move(text)); }

CRect FormBuilder::Place(const CRect& rect, CSize automatic_size) {
  if (!rect.IsRectNull()) return rect;
  const CRect placed(CPoint(kMargin, next_top_), automatic_size);
  next_top_ = placed.bottom + kGap;
  return placed;
}

FORMOBJ& FormBuilder::Add(ObjectType type, const CRect& rect, CSize automatic_size) {
  FOBJLIST& list = *open_lists_.back();
  std::unique_ptr<FORMOBJ> created = list.CreateObject(type);
  if (!created) throw std::runtime_error("That kind of object cannot stand on its own.");
  FORMOBJ& object = list.Append(std::move(created));
  object.SetPage(page_);
  object.SetRect(Place(rect, automatic_size));
  if (type != ObjectType::Table) ObjectHandle({&object}).Font(kTypeface, kPoints);
  return object;
}

ObjectHandle FormBuilder::Object(ObjectType type, const CRect& rect) {
  return ObjectHandle({&Add(type, rect, kBlockSize)});
}

ObjectHandle FormBuilder::Label(const std::string& text, const CRect& rect) {
  auto& label = static_cast<FTEXTOBJ&>(Add(ObjectType::Text, rect, kLineSize));
  label.SetText(text);
  return ObjectHandle({&label});
}

ObjectHandle FormBuilder::Box(const CRect& rect) { return Object(ObjectType::Box, rect); }

ObjectHandle FormBuilder::Ellipse(const CRect& rect) { return Object(ObjectType::Ellipse, rect); }

ObjectHandle FormBuilder::Line(CPoint from, CPoint to) { return Object(ObjectType::StraightLine, CRect(from, to)); }

ObjectHandle FormBuilder::Picture(Bytes data, const CRect& rect, ImageKind kind) {
  IMAGELIST& images = document_->GetFormModel().GetImages();
  const IMAGE* image = images.AddImage(kind, std::move(data));
  if (!image) throw std::runtime_error("The image could not be stored.");
  auto& picture = static_cast<FPICTURE&>(Add(ObjectType::Picture, rect, kBlockSize));
  picture.SetImageId(image->GetId());
  picture.AttachImage(images);
  return ObjectHandle({&picture});
}

void FormBuilder::SetUpField(FFIELD& field, FieldType type) {
  field.SetFieldId(++last_field_id_);
  DATATYPE& data_type = field.CreateDataType(type);
  if (type == FieldType::Check) static_cast<CHECK_DATATYPE&>(data_type).SetBoxOnRight(false);
  field.ResetValue();
}

FieldHandle FormBuilder::Field(FieldType type, const std::string& name, const CRect& rect) {
  auto& field = static_cast<FFIELD&>(Add(ObjectType::Field, rect, type == FieldType::Memo ? kBlockSize : kLineSize));
  field.SetName(name);
  SetUpField(field, type);
  document_->GetFormModel().GetFillOrder().Append(field);
  return FieldHandle(*this, {&field});
}

FieldHandle FormBuilder::Check(const std::string& name, const std::string& label, const CRect& rect) {
  FieldHandle handle = Field(FieldType::Check, name, rect);
  static_cast<CHECK_DATATYPE*>(handle.field().GetDataType())->SetLabel(label);
  return handle;
}

TableHandle FormBuilder::Table(const std::string& name, const std::vector<TableColumn>& columns, int rows,
                               CPoint top_left, int row_height) {
  CSize size(0, (rows + 1) * row_height);
  for (const TableColumn& column : columns) size.cx += column.width;
  const CRect outer = top_left == CPoint() ? Place({}, size) : CRect(top_left, size);

  auto& table = static_cast<FTABLE&>(Add(ObjectType::Table, outer, size));
  if (!table.Create(columns.size(), rows, true, false)) throw std::runtime_error("No table can have that size.");
  table.SetName(name);
  table.SetPage(page_);

  std::vector<int16_t> column_boundaries{static_cast<int16_t>(outer.left)};
  for (int index = 0; const TableColumn& column : columns) {
    column_boundaries.push_back(column_boundaries.back() + column.width);
    table.SetColumnName(index, column.name);
    table.GetColumnHeader(index).SetText(column.heading.empty() ? column.name : column.heading);
    for (int row = 0; row < rows; ++row) SetUpField(*table.GetCell(index, row), column.type);
    ++index;
  }
  std::vector<int16_t> row_boundaries;
  for (int row = 0; row <= rows; ++row) row_boundaries.push_back(outer.top + (row + 1) * row_height);
  table.SetBoundaries(outer, std::move(column_boundaries), std::move(row_boundaries));

  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < table.GetColumnCount(); ++column) {
      document_->GetFormModel().GetFillOrder().Append(*table.GetCell(column, row));
    }
  }
  const TableHandle handle(*this, table);
  handle.Cells().Font(kTypeface, kPoints);
  handle.Headers().Font(kTypeface, kPoints);
  return handle;
}

ButtonHandle FormBuilder::Button(const std::string& caption, const CRect& rect) {
  auto& button = static_cast<FActionButton&>(Add(ObjectType::ActionButton, rect, kButtonSize));
  button.SetCaption(caption);
  return ButtonHandle(button);
}

void FormBuilder::CompileFormulas() {
  if (pending_formulas_.empty()) return;
  CCINTERFACE& formulas = document_->GetFormModel().GetFormulas();
  for (const auto& [field, text] : std::exchange(pending_formulas_, {})) {
    std::string error;
    if (!formulas.AddFormula(field->GetFieldId(), text, error)) throw std::runtime_error(text + ": " + error);
  }
  formulas.SetAllOutOfDate();
  formulas.Calculate(0);
}

FDOCUMENT& FormBuilder::document() {
  CompileFormulas();
  return *document_;
}

void FormBuilder::Save(const std::string& path) {
  if (!summary_.title.empty()) WriteSummaryInfo(document_->GetRootStorage(), summary_, contact_);
  document().WriteCopy(path);
}

Bytes MakeDib(CSize size, const std::function<COLORREF(CPoint)>& colour_at) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = size.cx;
  header.biHeight = size.cy;
  header.biPlanes = 1;
  header.biBitCount = 24;

  const auto* header_bytes = reinterpret_cast<const uint8_t*>(&header);
  Bytes dib(header_bytes, header_bytes + sizeof header);
  for (int y = size.cy - 1; y >= 0; --y) {
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF colour = colour_at({x, y});
      for (const uint8_t channel : {GetBValue(colour), GetGValue(colour), GetRValue(colour)}) dib.push_back(channel);
    }
    while (dib.size() % sizeof(DWORD) != 0) dib.push_back(0);
  }
  return dib;
}

Bytes MakeSolidDib(CSize size, COLORREF colour) {
  return MakeDib(size, [colour](CPoint) { return colour; });
}
