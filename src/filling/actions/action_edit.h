#pragma once

class BUTTON_ACTION;
class FActionButton;
class FDOCUMENT;
class ObjectView;

// The form designer's dialogs for a button's actions. Each dialog changes what it edits only on OK.

// Lets the designer change the parameters of the action; false when cancelled.
bool EditAction(BUTTON_ACTION& action, FDOCUMENT& document);

// Lets the designer change the button's actions and whether it is printed; true when it was changed.
bool EditActionButton(FActionButton& button, FDOCUMENT& document, ObjectView& view);
