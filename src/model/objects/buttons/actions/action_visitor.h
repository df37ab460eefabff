#pragma once

class PRINT_ACTION;
class CLOSE_ACTION;
class INITFIELDS_ACTION;
class VALIDATE_ACTION;
class SETFIELD_ACTION;
class EMAIL_ACTION;
class FAX_ACTION;
class IMPORT_ACTION;
class EXPORT_ACTION;
class OPENFORM_ACTION;
class ATTACHFILE_ACTION;
class NAVIGATE_ACTION;
class SUBMIT_ACTION;

// Something done with each kind of button action in its own way. The form stores the actions; the filler runs them and
// lets the designer edit them, and for each it implements one of these, so that no kind can be left out.
class ActionVisitor {
 public:
  virtual void Visit(PRINT_ACTION& action) = 0;
  virtual void Visit(CLOSE_ACTION& action) = 0;
  virtual void Visit(INITFIELDS_ACTION& action) = 0;
  virtual void Visit(VALIDATE_ACTION& action) = 0;
  virtual void Visit(SETFIELD_ACTION& action) = 0;
  virtual void Visit(EMAIL_ACTION& action) = 0;
  virtual void Visit(FAX_ACTION& action) = 0;
  virtual void Visit(IMPORT_ACTION& action) = 0;
  virtual void Visit(EXPORT_ACTION& action) = 0;
  virtual void Visit(OPENFORM_ACTION& action) = 0;
  virtual void Visit(ATTACHFILE_ACTION& action) = 0;
  virtual void Visit(NAVIGATE_ACTION& action) = 0;
  virtual void Visit(SUBMIT_ACTION& action) = 0;

 protected:
  ~ActionVisitor() = default;
};
