#pragma once

#include "mutation/dice.h"
#include "mutation/sandbox.h"
#include "mutation/seed_forms.h"

// Both answer whether the form opened.

// Without windows, which is quick: draws every page, enters a value in every field, recalculates, builds the post and
// the exports, writes the form and opens what was written.
bool UseForm(const Sandbox& sandbox, const FormStreams& form, Dice& dice);

// Through the browser's entry points: shows every page, tabs through the fields and types, clicks on the objects,
// scrolls and zooms, submits, and closes the page, which saves the entries.
bool VisitForm(const Sandbox& sandbox, const FormStreams& form, Dice& dice);

// Values of every type, most of which fit some field.
const char* PickEntry(Dice& dice);
