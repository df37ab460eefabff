#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/document/file/blob_set.h"
#include "model/document/file/encrypt_list.h"
#include "model/document/file/print_job.h"
#include "model/document/filling_order.h"
#include "model/document/form_model.h"
#include "model/document/formula_bridge.h"
#include "model/images/image_list.h"
#include "model/objects/core/object_list.h"
#include "model/pages/layout.h"
#include "model/pages/page_list.h"
#include "model/pages/printer_table.h"

// All that a form file holds, and so all that loading replaces. Only the model's own sources include this.
// Whatever is pointed at comes before what points at it.
struct FORMMODEL::Content {
  explicit Content(FORMMODEL& model) : fill_order(model), formulas(model), encrypt_list(model) {}

  IMAGELIST images;
  FOBJLIST style_objects;
  FOBJLIST objects;
  FOBJLIST special_fields;
  FPAGELIST pages;
  FLAYLIST layouts{GetPrinterTable()};
  FILLORDER fill_order;
  CCINTERFACE formulas;
  ENCRYPTLIST encrypt_list;
  BLOBSET blobs;
  PrintJob print_job;
  std::string tip_text;
  CSize page_size;  // 0 by 0 while it is not known.
  uint16_t last_ole_object_number = 0;
  std::array<uint16_t, 2> first_options{1, 1};  // The design tool's; carried unchanged.
  std::array<uint16_t, 2> second_options{1, 1};
};
