#pragma once

#include <cstdint>

class FormBuilder;

// Adds two fields to type in, and `length` formulas that each add 1 to the one before, starting from the first field.
// Answers that field's id.
uint16_t BuildChain(FormBuilder& form, int length, bool reversed);
