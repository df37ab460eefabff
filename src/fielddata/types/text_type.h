#pragma once

#include <string>

#include "fielddata/types/data_type.h"

// One line of text.
class TEXTDATATYPE : public DATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Text; }
  StreamCode GetStreamCode() const override { return StreamCode::Text; }

  const std::string& GetValue() const { return value_; }
  std::string GetPlainText() const;  // Without format codes.

 private:
  std::string value_;
};

// Text of several lines, which keeps its character formats.
class MEMODATATYPE : public TEXTDATATYPE {
 public:
  FieldType GetTypeCode() const override { return FieldType::Memo; }
  StreamCode GetStreamCode() const override { return StreamCode::Memo; }

  void SetMultiLine(bool multi_line) { multi_line_ = multi_line; }

 private:
  bool multi_line_ = true;
};
