/*
 * Lays out a one-page order form by making calls on the caller's FormBuilder, and leaves saving it
 * to the caller. BuildPurchaseOrder runs one helper per section, and each helper places its labels
 * and fields from the shared layout constants, then styles them through the handles that the
 * builder returns. Sections are tied together by field names: the totals read the item amounts and
 * the shipping choice through formula strings, so a renamed field must be renamed there too. The
 * logo is computed pixel by pixel instead of being loaded.
 */
#include "sample/purchase_order.h"

#include <cmath>

#include "sample/form_builder.h"

namespace {

constexpr COLORREF kNavy = RGB(24, 52, 84);
constexpr COLORREF kTeal = RGB(22, 140, 130);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMist = RGB(190, 208, 226);
constexpr COLORREF kPaper = RGB(240, 244, 248);
constexpr COLORREF kRule = RGB(172, 184, 198);
constexpr COLORREF kSlate = RGB(78, 92, 108);

// The page has two columns of labelled fields, on lines of even pitch.
constexpr int kLeft = 720;
constexpr int kRight = 11520;
constexpr int kSecondColumn = 6600;
constexpr int kFirstColumnEnd = 6120;
constexpr int kLabelWidth = 1260;
constexpr int kFieldHeight = 285;
constexpr int kPitch = 435;
constexpr int kHairline = 15;

constexpr int kDetailsTop = 2370;
constexpr int kItemsTop = 5190;
constexpr int kItemRows = 6;
constexpr int kItemHeight = 285;
// The extra row leaves room for the table's header, so this is 5190 + 7 * 285 + 300 = 7485.
// Changing kItemRows moves the notes, totals and buttons and widens the SUM range, but the
// description in AddSummary spells out "six" by hand.
constexpr int kTotalsTop = kItemsTop + (kItemRows + 1) * kItemHeight + 300;
constexpr int kAmountWidth = 1680;
constexpr int kButtonsTop = kTotalsTop + 5 * kPitch;

constexpr int kLogoPixels = 68;

// A pine tree on a disc, in a square from -1 to 1 with y growing downward.
COLORREF LogoColourAt(double x, double y) {
  // Points outside the disc take the banner's own fill colour, so the square corners of the
  // picture blend into the banner.
  if (std::hypot(x, y) > 0.97) return kNavy;
  // A bough is a triangle whose half width grows evenly from 0 at the tip to half_width at the
  // base. For the top one, y = -0.47 is halfway down, so it reaches 0.15 either side of the
  // centre. Each bough starts above the base of the one before, and the trunk starts above the
  // last base, so the tree has no gaps.
  const auto in_bough = [&](double tip, double base, double half_width) {
    return y >= tip && y <= base && std::abs(x) <= half_width * (y - tip) / (base - tip);
  };
  const bool in_trunk = std::abs(x) <= 0.08 && y >= 0.4 && y <= 0.7;
  return in_bough(-0.74, -0.2, 0.3) || in_bough(-0.5, 0.14, 0.43) || in_bough(-0.22, 0.48, 0.56) || in_trunk ? kWhite
                                                                                                             : kTeal;
}

// Each pixel is the mean of a grid of samples, which smooths the edges.
COLORREF LogoPixel(CPoint pixel) {
  constexpr int kGrid = 4;
  constexpr int kSamples = kGrid * kGrid;
  // Maps a sample's centre to the range -1 to 1. Adding 0.5 makes the sum a double, so no fraction
  // is lost to integer division, and keeps the samples symmetrical: the first falls at about
  // -0.996 and the last at about 0.996.
  const auto coordinate = [](int whole, int part) { return (whole + (part + 0.5) / kGrid) * 2 / kLogoPixels - 1; };
  int red = 0, green = 0, blue = 0;
  for (int sample = 0; sample < kSamples; ++sample) {
    const COLORREF colour = LogoColourAt(coordinate(pixel.x, sample % kGrid), coordinate(pixel.y, sample / kGrid));
    red += GetRValue(colour);
    green += GetGValue(colour);
    blue += GetBValue(colour);
  }
  return RGB(red / kSamples, green / kSamples, blue / kSamples);
}

// The zero mask is set only on request; otherwise it keeps its default. The table's money columns
// pass false, and the totals pass true so that a zero there has the same pattern as other amounts.
NumberMasks Dollars(bool show_zero) {
  NumberMasks masks{.positive = {.pattern = "$0.00", .grouping = true},
                    .negative = {.pattern = "-$0.00", .grouping = true}};
  if (show_zero) masks.zero = masks.positive;
  return masks;
}

void AddHeading(FormBuilder& form, const std::string& text, int left, int right, int top) {
  form.Label(text, {left, top, right, top + 270}).Font("Arial", 9).Bold().Ink(kTeal);
  form.Line({left, top + 285}, {right, top + 285}).Frame(kTeal, kHairline);
}

// Adds the label of a line of the details, and answers where its field goes.
CRect AddDetailLabel(FormBuilder& form, const std::string& text, int left, int line, int lines = 1) {
  const int top = kDetailsTop + (line + 1) * kPitch;
  form.Label(text, {left, top + 30, left + kLabelWidth, top + kFieldHeight}).Font("Arial", 9).Ink(kSlate);
  // The right edge is chosen by comparing left with kLeft, so any other value of left gives a
  // field that runs to kRight. Each extra line adds one pitch: two lines make a field 435 + 285 =
  // 720 high.
  return {left + kLabelWidth, top, left == kLeft ? kFirstColumnEnd : kRight, top + (lines - 1) * kPitch + kFieldHeight};
}

FieldHandle Boxed(FieldHandle field) { return field.Frame(kRule, kHairline); }

void AddBanner(FormBuilder& form) {
  form.Box({kLeft, 720, kRight, 2040}).Fill(kNavy).NoFrame();
  form.Box({kLeft, 2040, kRight, 2115}).Fill(kTeal).NoFrame();
  // The picture is 1020 units square for 68 pixels, or 15 units a pixel. It leaves 150 units of
  // navy above and below.
  form.Picture(MakeDib({kLogoPixels, kLogoPixels}, LogoPixel), {900, 870, 1920, 1890}).Name("Logo").NoFrame().NoFill();
  form.Label("Harbor & Pine Supply", {2100, 1005, 7200, 1470}).Font("Arial", 18).Bold().Ink(kWhite);
  form.Label("Tools and hardware for the trade", {2100, 1485, 7200, 1770}).Font("Arial", 9).Ink(kMist);
  form.Label("PURCHASE ORDER", {7200, 1065, 11280, 1470}).Font("Arial", 15).Bold().Ink(kWhite).AlignRight();
  form.Label("Fields marked * are required", {7200, 1485, 11280, 1770}).Font("Arial", 9).Ink(kMist).AlignRight();
}

void AddCustomer(FormBuilder& form) {
  const auto line = [&](const char* label, int index, int lines = 1) {
    return AddDetailLabel(form, label, kLeft, index, lines);
  };
  AddHeading(form, "CUSTOMER", kLeft, kFirstColumnEnd, kDetailsTop);
  Boxed(form.Text("Company", line("Company *", 0))).Required().Help("The company that is placing the order.");
  Boxed(form.Text("Contact", line("Contact", 1))).Help("Whom we should ask about this order.");
  Boxed(form.Text("Email", line("E-mail", 2))).Help("Where we should send the confirmation.");
  Boxed(form.Memo("Address", line("Deliver to", 3, 2))).Help("The delivery address. Press Enter for a new line.");
}

void AddOrderDetails(FormBuilder& form) {
  const auto line = [&](const char* label, int index) { return AddDetailLabel(form, label, kSecondColumn, index); };
  AddHeading(form, "ORDER", kSecondColumn, kRight, kDetailsTop);
  Boxed(form.Number("Number", line("Order no.", 0)))
      .Masks({.positive = {.pattern = "0"}})
      .Decimals(0)
      .AlignLeft()
      .Help("Your own order number.");
  Boxed(form.Date("Date", line("Date", 1))).Mask("d mmm yyyy").Help("The date of the order, such as 14/3/1997.");
  // The delivery formula in AddTotals compares against these exact words, and its charges are
  // repeated in the help text. Change all three together.
  Boxed(form.Text("Shipping", line("Shipping", 2)))
      .List({"Ground", "Express", "Overnight"}, true)
      .Default("Ground")
      .Help("Ground is free. Express costs $15 and Overnight $35.");

  const CRect payment = line("Payment", 3);
  const auto method = [&](const char* name, int index) {
    // The field area is 3660 wide, so each choice gets 1220 and the last one ends at the column's
    // right edge.
    const int width = payment.Width() / 3;
    return form.Check(name, name, CRect(payment.TopLeft() + CPoint(index * width, 30), CSize(width, 240)))
        .Font("Arial", 9)
        .Exclusive()
        .Mark(CheckStyle::Dot)
        .Help("How you will pay. Press the space bar to choose.");
  };
  form.BeginGroup();
  method("Invoice", 0).Checked();
  method("Card", 1);
  method("Cheque", 2);
  // The group is closed before the Confirm box is added, which keeps that box apart from the three
  // exclusive payment choices.
  form.EndGroup();

  // Moves the rectangle down to the next line, with the same 30 unit drop that the payment choices
  // have.
  const CRect confirm = payment + CPoint(0, kPitch + 30);
  form.Check("Confirm", "Confirm this order by e-mail", CRect(confirm.TopLeft(), CSize(confirm.Width(), 240)))
      .Font("Arial", 9)
      .Mark(CheckStyle::Tick)
      .Checked()
      .Help("Whether we should write to you when the order has been accepted.");
}

void AddItems(FormBuilder& form) {
  // The column widths add up to 10800, the full distance from kLeft to kRight. The last column
  // therefore starts at 9840, directly above the amounts in AddTotals, which use the same
  // kAmountWidth.
  const TableHandle items = form.Table("Items",
                                       {
                                           {"Item", FieldType::Text, 6300, "Description"},
                                           {"Qty", FieldType::Number, 1140, "Quantity"},
                                           {"Price", FieldType::Number, kAmountWidth, "Unit price"},
                                           {"Amount", FieldType::Number, kAmountWidth},
                                       },
                                       kItemRows, {kLeft, kItemsTop}, kItemHeight);
  items.Lines().Frame(kRule, kHairline);
  items.Headers().Font("Arial", 9).Bold().Ink(kWhite).Fill(kNavy).AlignRight();
  // This has to follow the call that styles all the headers, since it replaces their right
  // alignment for one column.
  items.Header("Item").AlignLeft();
  items.Column("Item").Help("What you are ordering, with its catalogue number if you have it.");
  items.Column("Qty")
      .Masks({.positive = {.pattern = "0"}})
      .Decimals(0)
      .MustBe({ConditionOperator::Between, "0", "999"})  // An empty row counts as 0.
      .AlignRight()
      .Help("How many: at most 999.");
  items.Column("Price").Masks(Dollars(false)).Decimals(2).AlignRight().Help("The price of one, in dollars.");
  // Each row multiplies its own quantity and price: 3 at $2.50 gives $7.50.
  items.Column("Amount").Masks(Dollars(false)).Formula("Items.Qty[#]*Items.Price[#]").AlignRight().Fill(kPaper);
}

void AddNotes(FormBuilder& form) {
  AddHeading(form, "NOTES", kLeft, kFirstColumnEnd, kTotalsTop);
  Boxed(form.Memo("Notes", {kLeft, kTotalsTop + kPitch, kFirstColumnEnd, kTotalsTop + 3 * kPitch + kFieldHeight}))
      .Help("Anything else that we should know, such as delivery hours.");
}

void AddTotals(FormBuilder& form) {
  constexpr int kAmountLeft = kRight - kAmountWidth;
  const auto line = [&](const char* label, const char* name, int index, const std::string& formula) {
    const int top = kTotalsTop + index * kPitch;
    form.Label(label, {kSecondColumn, top + 30, kAmountLeft - 120, top + kFieldHeight})
        .Font("Arial", 9)
        .Ink(kSlate)
        .AlignRight();
    // The handle is returned so that a caller can restyle a line, as the last one does to replace
    // the pale fill and grey frame.
    return Boxed(form.Number(name, {kAmountLeft, top, kRight, top + kFieldHeight}))
        .Masks(Dollars(true))
        .Formula(formula)
        .AlignRight()
        .Fill(kPaper);
  };
  line("Subtotal", "Subtotal", 0, "SUM(Items.Amount[1.." + std::to_string(kItemRows) + "])");
  // Tax is rounded to cents before it is added, so the total agrees with the lines shown above it.
  // A subtotal of 49.99 gives 3.9992, which becomes 4.00, and with Overnight delivery the total is
  // 88.99. The rate also appears in the label.
  line("Sales tax, 8%", "Tax", 1, "ROUND(Subtotal*0.08,2)");
  // Any choice other than Express or Overnight, Ground included, costs 0.
  line("Delivery", "Delivery", 2, R"(IF(Shipping="Express",15,IF(Shipping="Overnight",35,0)))");
  line("Total due", "Total", 3, "Subtotal+Tax+Delivery").Bold().Ink(kWhite).Fill(kNavy).Frame(kNavy, kHairline);
}

void AddButtons(FormBuilder& form) {
  const auto button = [&](const char* caption, int left, int right) {
    return form.Button(caption, {left, kButtonsTop, right, kButtonsTop + 450}).Fill(kPaper).Frame(kRule, kHairline);
  };
  form.Line({kLeft, kButtonsTop - 240}, {kRight, kButtonsTop - 240}).Frame(kRule, kHairline);
  form.Label("Questions? Write to orders@example.com or call 555-0142.",
             {kLeft, kButtonsTop + 105, kSecondColumn, kButtonsTop + 390})
      .Font("Arial", 9)
      .Ink(kSlate);
  button("Clear", 7080, 8340).Initialize();
  button("Print", 8460, 9720).Print();
  // Shares its edges with the amount column, and starts 120 units after Print, the same gap as
  // between Clear and Print. The later Fill and Frame replace the plain look that the helper
  // gives.
  button("Submit order", kRight - kAmountWidth, kRight)
      .Bold()
      .Ink(kWhite)
      .Fill(kTeal)
      .Frame(kTeal, kHairline)
      .Validate()
      .Submit(kPurchaseOrderAddress);
}

void AddSummary(FormBuilder& form) {
  // Assigns the whole structure, so anything set in it earlier is lost and members not named here
  // take their defaults.
  form.summary() = {.title = "Purchase Order",
                    .number = "PO-1",
                    .subject = "Orders for tools and hardware",
                    .description = "Orders up to six items from Harbor & Pine Supply and works out the total.",
                    .version_major = 1,
                    .version_minor = 0,
                    .version_date = "14 Mar 1997",
                    .approval = "Sales office",
                    .expiration = "None"};
  form.contact() = {.designer = "Forms desk",
                    .designer_email = "forms@example.com",
                    .company = "Harbor & Pine Supply",
                    .department = "Sales",
                    .contact = "Order desk",
                    .phone = "555-0142",
                    .contact_email = "orders@example.com",
                    .web_site = "http://www.example.com/"};
}

}  // namespace

void BuildPurchaseOrder(FormBuilder& form) {
  form.Tip("Fill in the order, then press Submit order. Tab moves to the next field.");
  AddBanner(form);
  AddCustomer(form);
  AddOrderDetails(form);
  AddItems(form);
  AddNotes(form);
  // The formulas name fields from AddOrderDetails and AddItems, which have already been added by
  // this point.
  AddTotals(form);
  AddButtons(form);
  AddSummary(form);
}
