#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/object.h"
#include "model/records/record_archive.h"

// The values from which the user chooses in a list field. The base class has none.
class FIELDVALUES : public CObject {
 public:
  virtual std::unique_ptr<FIELDVALUES> Clone() const { return nullptr; }
  virtual RecordTag GetKind() const { return 0; }
  virtual bool IsListOnly() const { return false; }  // Nothing else may be typed.
  virtual void FillListBox(HWND /*list_box*/) const {}

  // The list is a group under its kind, which the reader's caller has consumed.
  virtual void Write(RECORDARCHIVE&) const {}
  virtual void Read(RECORDARCHIVE&) {}
  void WriteSection(RECORDARCHIVE& records, RecordTag tag) const;
};

// Texts offered in a drop-down list.
class LISTBOXVALUES : public FIELDVALUES {
 public:
  static constexpr RecordTag kKind = 'A';

  explicit LISTBOXVALUES(std::vector<std::string> values = {}, bool list_only = false)
      : values_(std::move(values)), list_only_(list_only) {}

  const std::vector<std::string>& GetValues() const { return values_; }

  std::unique_ptr<FIELDVALUES> Clone() const override { return std::make_unique<LISTBOXVALUES>(*this); }
  RecordTag GetKind() const override { return kKind; }
  bool IsListOnly() const override { return list_only_; }
  void FillListBox(HWND list_box) const override;
  void Write(RECORDARCHIVE& records) const override;
  void Read(RECORDARCHIVE& records) override;

 protected:
  virtual std::string GetShownText(const std::string& value) const { return value; }

 private:
  std::vector<std::string> values_;
  bool list_only_;
};

// The list of a number field: stored with "." and ",", shown with the user's separators.
class NumberDTListBoxVals : public LISTBOXVALUES {
 public:
  using LISTBOXVALUES::LISTBOXVALUES;

  std::unique_ptr<FIELDVALUES> Clone() const override { return std::make_unique<NumberDTListBoxVals>(*this); }

 protected:
  std::string GetShownText(const std::string& value) const override;
};
