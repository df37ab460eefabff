#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fielddata/types/data_type.h"
#include "framework/base/scope.h"
#include "model/system/locale.h"

inline constexpr LocaleSettings kAmerican = {'.', ',', DateOrder::MonthFirst, '/'};
inline constexpr LocaleSettings kGerman = {',', '.', DateOrder::DayFirst, '.'};

class LocaleScope : ScopedValue<LocaleSettings> {
 public:
  explicit LocaleScope(const LocaleSettings& locale) : ScopedValue(GetLocaleSettings(), locale) {}
};

// Stores the text as leaving an editor does. Answers the message of a refusal, or nothing.
inline std::string Enter(DATATYPE& type, std::string_view text) {
  const Verdict verdict = type.ValidateText(text);
  if (verdict) type.SetValueText(text);
  EXPECT_EQ(verdict.accepted, verdict.message.empty());
  return verdict.message;
}

// What `write` puts into an archive.
template <class Writer>
Bytes Written(Writer write) {
  CMemFile file;
  CArchive archive(file, CArchive::Mode::Store);
  write(archive);
  archive.Close();
  return file.bytes();
}

inline std::string CsvOf(const DATATYPE& type) {
  const Bytes bytes = Written([&](CArchive& archive) { type.WriteCsvValue(archive); });
  return {bytes.begin(), bytes.end()};
}
