#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/io/file.h"
#include "framework/io/storage.h"

class FormBuilder;

// A form file as its streams, by their paths: "Contents", "Images/1".
using FormStreams = std::map<std::string, Bytes>;

inline constexpr char kContents[] = "Contents";

// Saves the form at `scratch_path` and takes the file apart.
FormStreams StreamsOf(FormBuilder& form, const std::string& scratch_path);
void WriteStreams(const FormStreams& streams, IStorage* root);

// The valid forms that are damaged. Most are small, so that many can be tried.
struct SeedForms {
  explicit SeedForms(const std::string& scratch_path);

  std::vector<FormStreams> all;  // Between them, every kind of object, section and action.
  std::vector<FormStreams> with_formulas;
  std::vector<FormStreams> with_ole_item;
  std::vector<FormStreams> with_image;  // One picture, whose stream is "Images/1".
  FormStreams with_values;              // In "DataStream".
  FormStreams with_side_streams;        // Summary information, an embedded font and a counter.
  FormStreams in_carried_face;          // Text in the face of `carried_font`, which the form does not carry yet.
  Bytes carried_font;
};
