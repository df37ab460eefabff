#pragma once

#include <optional>
#include <string>

#include "model/images/image_list.h"
#include "model/objects/core/framed_object.h"

// A framed rectangle over which an image of the form's image list is stretched.
class FPICTURE : public FilledObject {
 public:
  ObjectType GetType() const override { return ObjectType::Picture; }
  bool Init(const BASICSHADE& fill, const BORDER& frame, uint32_t image_id);
  bool InitWithShadow(const BASICSHADE& fill, const BORDER& frame, const SHADOW& shadow, uint32_t image_id);
  std::unique_ptr<FORMOBJ> Clone() const override;

  void Write(RECORDARCHIVE& records, RecordTag tag) override;
  void Read(RECORDARCHIVE& records, const TYPEFACETABLE& typefaces) override;

  // Shows the list's image that has the picture's image id. False if the list has none.
  bool AttachImage(IMAGELIST& list);
  const IMAGEINTERFACE& GetImageReference() const { return image_; }

  int IsPictureObject() const override { return 1; }
  std::optional<uint32_t> GetImageId() const override { return image_.GetId(); }
  void SetImageId(uint32_t id) override { image_.SetId(id); }
  std::optional<uint8_t> GetImageType() const override;
  // An entry with the picture's name makes it show that entry's file instead.
  bool SetValueFromList(const Substitutions& substitutions) override;

  bool Draw(DRAWCONTEXT& context) override;
  bool HasComplexStyle() const override { return true; }

 private:
  IMAGEINTERFACE image_;
  std::optional<std::string> substituted_file_;
};
