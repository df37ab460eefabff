/*
 * Opens a form from memory and takes it through what a user would do with it: calculating,
 * drawing, exporting, entering values, validating and saving. Results are mostly dropped, since
 * the point is that each step runs to its end on a damaged form. A form that is refused is a
 * normal outcome, while an unexpected kind of exception during loading or saving, or a saved form
 * that does not open again, is reported as a fault.
 */
#include "mutation/form_use.h"

#include "fielddata/types/data_type.h"
#include "filling/document/fill_document.h"
#include "framework/base/exception.h"
#include "framework/base/library_call.h"
#include "framework/io/compound_file.h"
#include "host/application/summary_info.h"
#include "host/plugin/post_data.h"
#include "model/document/filling_order.h"
#include "model/document/formula_bridge.h"
#include "model/drawing/draw_context.h"
#include "model/objects/core/object_list.h"
#include "model/objects/field/field.h"
#include "model/pages/layout.h"

namespace {

constexpr int kMostPagesDrawn = 5;

class FormInMemory : public FILLDOCUMENT {
 public:
  bool Open(const ComPtr<IStorage>& storage) {
    // The storage has to be in place before the document is opened, as the name passed is empty.
    SetRootStorage(storage);
    return OnOpenDocument({});
  }

  // False when the form cannot be written.
  bool WriteTo(IStorage* storage) {
    try {
      SaveToStorage(storage, true);
      return true;
    } catch (const CException&) {
      return false;
    }
  }

  void ReportSaveLoadException(const std::string&, const std::exception& exception, UINT) override {
    // A `CException` is how a form is properly refused. Any other exception is reported.
    if (!dynamic_cast<const CException*>(&exception)) ReportFault(exception.what());
  }
};

void DrawPage(const FORMMODEL& model, int page, HDC target, Dice& dice) {
  const FLAYOUT* layout = model.GetLayoutOfPage(page);
  if (!layout) return;
  CDC dc(target);
  // All pages share one device context, so the mapping set below must not carry over to the next.
  const SaveDCScope saved(dc);
  DRAWCONTEXT context;
  context.SetDC(dc);
  context.output_kind = dice.OneIn(4) ? dice.Pick({OutputKind::Printer, OutputKind::Presentation}) : OutputKind::Screen;
  const int zoom = context.output_kind == OutputKind::Screen ? dice.Pick({10, 50, 100, 100, 200}) : 100;
  // On the screen the resolution follows the zoom: at 200 percent it is 192 dots, and half an
  // inch, 720 twips, takes 96 pixels.
  const int dots_per_inch = context.IsPrinting() ? 300 : 96 * zoom / 100;
  context.zoom = {zoom, zoom};
  context.page_size = layout->GetSize();
  context.presentation_extent = {816, 1056};
  context.printer = layout->GetPrinter();
  context.view_active = true;
  if (context.output_kind == OutputKind::Screen && dice.OneIn(4)) context.scroll_origin = {600, 3000};
  // Comes before the extents, which GDI ignores in the mapping modes with fixed units.
  context.SetMapMode(MM_ANISOTROPIC);
  context.SetWindowExt(kTwipsPerInch, kTwipsPerInch);
  context.SetViewportExt(dots_per_inch, dots_per_inch);
  model.GetObjects().DrawPage(context, page);

  for (int clicks = 0; clicks < 4; ++clicks) {
    // The object found does not matter; the search itself is being exercised.
    model.GetObjects().ObjectAtPoint(context, page, {dice.Between(0, 300), dice.Between(0, 300)}, false);
  }
}

void DrawPages(const FDOCUMENT& document, const Sandbox& sandbox, Dice& dice) {
  for (int page = 1; page <= std::min(document.GetPageCount(), kMostPagesDrawn); ++page) {
    DrawPage(document.GetFormModel(), page, sandbox.canvas().dc(), dice);
  }
}

void EnterValues(const FORMMODEL& model, Dice& dice) {
  for (const FFIELD* field : model.GetFillOrder()) {
    if (!field || !field->CanEdit()) continue;
    DATATYPE& value = *field->GetDataType();
    // Half of the time the field's own text is entered again, which sends the text it displays
    // back through its own validation.
    const std::string text = dice.OneIn(2) ? value.GetValueText() : PickEntry(dice);
    if (!value.HasTextValue() || !value.ValidateText(text)) continue;
    value.SetValueText(text);
    // Calculated after each entry, so that later fields are entered with the dependent results up
    // to date.
    model.GetFormulas().Calculate(field->GetFieldId());
  }
}

void ExportValues(const FORMMODEL& model) {
  BuildUrlEncodedPost(model.GetFillOrder(), true);
  CMemFile file;
  // Declared after the file, so it is destroyed first, while the file it writes to still exists.
  CArchive archive(file, CArchive::Mode::Store);
  model.ForEachField([&](FFIELD& field) {
    // A field without a data type has no value to write, but its formula is still turned into
    // text.
    if (field.GetDataType()) field.GetDataType()->WriteCsvValue(archive);
    model.GetFormulas().GetFormulaString(field.GetFieldId());
  });
}

}  // namespace

const char* PickEntry(Dice& dice) {
  return dice.Pick({"", "7", "-1,234.5", "99999999999999999999", "2/3/97", "31/12/2078", "a few words", "a\rb"});
}

bool UseForm(const Sandbox& sandbox, const FormStreams& form, Dice& dice) {
  const LibraryCall call;
  const MemoryCompoundFile file;
  WriteStreams(form, file.storage());
  FormInMemory document;
  if (!document.Open(file.storage())) return false;
  FormsDocSummaryInfo().Read(file.storage());
  const FORMMODEL& model = document.GetFormModel();

  // A form without stored values starts from its defaults, before the first calculation.
  if (!form.contains("DataStream")) document.ResetFieldsToDefaults(true);
  model.GetFormulas().SetAllOutOfDate();
  model.GetFormulas().Calculate(0);
  DrawPages(document, sandbox, dice);
  ExportValues(model);
  EnterValues(model, dice);
  document.ValidateFields(true, false);
  // A second export, now with the values entered and validated.
  ExportValues(model);

  const MemoryCompoundFile copy;
  // Failing to write is accepted. Once written, though, the copy must open in a fresh document.
  if (document.WriteTo(copy.storage()) && !FormInMemory().Open(copy.storage())) {
    ReportFault("The form was written, and does not open again.");
  }
  return true;
}
