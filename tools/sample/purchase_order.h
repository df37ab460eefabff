#pragma once

class FormBuilder;

inline constexpr char kPurchaseOrderAddress[] = "http://127.0.0.1:8080/order";

// The project's sample form: one page that uses every type of field, a table, formulas, a picture and buttons.
void BuildPurchaseOrder(FormBuilder& form);
