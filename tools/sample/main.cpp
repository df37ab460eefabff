// write_sample PATH: writes the project's sample form.

#include <cstdio>

#include "framework/base/exception.h"
#include "sample/form_builder.h"
#include "sample/purchase_order.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: write_sample PATH\n", stderr);
    return 2;
  }
  try {
    FormBuilder form;
    BuildPurchaseOrder(form);
    form.Save(argv[1]);
    return 0;
  } catch (const std::exception& exception) {
    // The pointer form of dynamic_cast yields null instead of throwing, so an exception that is
    // not a CException falls back to what(). Either way the message names the path and the exit
    // code is 1.
    const auto* ours = dynamic_cast<const CException*>(&exception);
    std::fprintf(stderr, "Cannot write %s. %s\n", argv[1], ours ? ours->GetErrorMessage().c_str() : exception.what());
    return 1;
  }
}
