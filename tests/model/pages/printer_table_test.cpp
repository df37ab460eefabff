/*
 * Fixes the bytes a printer table writes for its default printer, checks that stored printer data
 * has no influence on what is read back, and checks that nested device contexts are one and the
 * same.
 */
#include "model/pages/printer_table.h"

#include <gtest/gtest.h>

#include "support/record_bytes.h"

namespace {

TEST(PrinterTable, EveryStoredPrinterBecomesTheDefaultOne) {
  const PRINTERTABLE& table = GetPrinterTable();
  Bytes record = WrittenBy([&](RECORDARCHIVE& records) { table.WriteRecord(records, 'A', kDefaultPrinterId); });
  Bytes expected{'A', 0x81, 102, 0};
  expected.resize(4 + 102);
  expected.push_back(kEndOfGroup);
  EXPECT_EQ(record, expected);

  // The payload changes while tag and length stay, so the default must come back whatever was
  // stored.
  std::fill_n(record.begin() + 4, 102, 'x');
  ReadFrom(record, [&](RECORDARCHIVE& records) { EXPECT_EQ(table.ReadRecord(records, 7), kDefaultPrinterId); });
  ReadFrom({'A', kEndOfGroup}, [&](RECORDARCHIVE& records) { EXPECT_EQ(table.ReadRecord(records, 7), 7); });
}

TEST(PrinterTable, NestedUsersShareOneDeviceContextInTwips) {
  const PrinterDC outer;
  EXPECT_EQ(HDC{PrinterDC({.id = 5})}, HDC{outer});
  EXPECT_EQ(CDC(outer).LPtoDP(CPoint(kTwipsPerInch, 0)).x, GetPrinterTable().GetResolution({}).cx);
}

}  // namespace
