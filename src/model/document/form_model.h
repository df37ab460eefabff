#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formula/formula_value.h"
#include "framework/base/geometry.h"
#include "model/document/file/print_job.h"
#include "model/objects/core/object_type.h"
#include "model/records/record_archive.h"

class BLOBSET;
class CCINTERFACE;
class DBLINKLIST;
class ENCRYPTLIST;
class FFIELD;
class FILLORDER;
class FLAYLIST;
class FLAYOUT;
class FOBJLIST;
class FORMOBJ;
class FPAGELIST;
class IMAGELIST;
struct IStorage;

// The compound file around the archive of one load or save.
struct FormStorage {
  IStorage* root = nullptr;
  IStorage* source = nullptr;  // In a save to another storage, the one that the form works in.
  bool is_copy = false;        // The form goes on working in `source`; see `UseImagesOf`.
};

// The content of one form: its objects, pages, filling order, formulas and images. It reads and writes the body of the
// form file, finds fields, and answers the formula engine's questions about them.
class FORMMODEL {
 public:
  // How the model reaches its document. Any of them may be empty.
  struct Callbacks {
    std::function<void(FFIELD&)> value_changed;  // A formula has stored a value.
    std::function<void(bool)> modified;
    std::function<void(CArchive&)> before_serialize;
    std::function<void(CArchive&)> after_serialize;  // Between the body and the image list.
  };

  // Variants of the file that only a design tool asks for.
  struct FileOptions {
    bool write_marker = false;
    bool marker_read = false;
    bool refuse_load = false;
    bool embed_images = false;  // The images' data follows the body.
    bool bare = false;          // No summary information and no fonts.
  };

  FORMMODEL();
  ~FORMMODEL();
  FORMMODEL(const FORMMODEL&) = delete;
  FORMMODEL& operator=(const FORMMODEL&) = delete;

  // Makes an empty form of one page. Nothing else may be called before this.
  bool Init(Callbacks callbacks = {});
  bool IsValid() const { return content_ != nullptr; }

  FOBJLIST& GetObjects() const;        // What stands on the pages.
  FOBJLIST& GetStyleObjects() const;   // What other objects name as their style source.
  FOBJLIST& GetSpecialFields() const;  // Fields on no page, such as the mail and fax addresses.
  FPAGELIST& GetPages() const;
  FLAYLIST& GetLayouts() const;
  FILLORDER& GetFillOrder() const;
  CCINTERFACE& GetFormulas() const;
  IMAGELIST& GetImages() const;
  ENCRYPTLIST& GetEncryptList() const;
  BLOBSET& GetBlobs() const;
  DBLINKLIST& GetLinks() const { return *links_; }
  PrintJob& GetPrintJob();
  FileOptions& GetFileOptions() { return file_options_; }

  // Null when there is no such page, or it names a layout that does not exist.
  FLAYOUT* GetLayoutOfPage(int page) const;
  // The size that the file gave, else that of the first layout.
  CSize GetPageSizeTwips();
  CSize GetPageSizeHimetric();
  void ForgetPageSize();

  // Shown in the tip bar while no container supplies a text.
  const std::string& GetTipText() const;
  void SetTipText(std::string text);
  // The name of the application that the form is embedded in.
  void SetHostName(std::string name) { host_name_ = std::move(name); }
  uint16_t TakeOleObjectNumber();
  void NotifyModified(bool modified) const;

  // The summary library's object for this form, read from the storage on first use. Null without the library.
  void* GetSummaryInfo(IStorage* storage);
  bool HasSummaryInfo() const { return summary_info_ != nullptr; }

  // Finding fields. Each answers null when there is none.

  // Sees the filling order and the special fields, and nothing at all while the order is empty.
  FFIELD* FindFieldById(uint16_t id) const;
  FFIELD* FindFieldInLists(uint16_t id) const;
  FFIELD* FindSpecialFieldById(uint16_t id) const;
  FFIELD* FindFieldByNameId(UINT name_id) const;  // The special field whose name is that text of the string table.
  FFIELD* FindFillOrderFieldByName(std::string_view name) const;
  FORMOBJ* FindStyleObject(ObjectType type, std::string_view name) const;
  // Every field and table cell of the pages, then the special fields.
  void ForEachField(const std::function<void(FFIELD&)>& visit) const;

  void ResetSpecialFields();
  // Moves the list's fields among the special fields, in place of those with the same name or id.
  void MergeFieldList(FOBJLIST& list);
  void FillObjectNameList(HWND list_box) const;

  // The formula engine's questions.

  std::optional<uint16_t> FindFieldIdByName(std::string_view name) const;  // Not among the special fields.
  bool FieldExists(uint16_t id) const { return FindFieldById(id) != nullptr; }
  bool IsFieldUpToDate(uint16_t id) const;
  bool SetFieldUpToDate(uint16_t id, bool up_to_date) const;
  // The two texts are withheld when they would not fit the engine's buffer with their zero byte.
  static constexpr size_t kNameBufferSize = 200;
  std::optional<std::string> GetFieldName(uint16_t id) const;
  std::optional<std::string> GetCellRangeText(CellRange range) const;
  uint8_t GetFieldValueKind(uint16_t id) const;  // 1 for a number, 2 for a text, else 0.
  void GetFieldValue(uint16_t id, FORMULA_VALUE& value) const;
  void SetFieldValue(uint16_t id, const FORMULA_VALUE& value) const;
  std::optional<CellRange> ParseCellRange(std::string_view text) const;  // "Name[n..m]".
  bool IsValidCellRange(CellRange range) const;
  uint16_t GetCellRangeNext(CellRange range, uint16_t cell_id) const;  // 0 after the last.
  bool IsCellRangeUpToDate(CellRange range) const;

  // The form file.

  // Loading replaces the whole content. False when the file is refused or cannot be written; may also throw.
  bool Serialize(CArchive& archive, const FormStorage& storage);
  // Has the images read from that root storage from now on. Null lets go of the present one.
  void UseImagesOf(IStorage* root) const;

 private:
  struct Content;
  class BodyReader;

  void ResetContent();
  bool Write(RECORDARCHIVE& records);
  void WriteSections(RECORDARCHIVE& records);
  bool ReadHeader(RECORDARCHIVE& records);
  void SerializeImages(RECORDARCHIVE& records, const FormStorage& storage) const;
  void AttachPictures() const;
  void DestroySummaryInfo();

  // The records that are the model's own. A reader's caller has consumed the tag.
  void WriteRecord9B(RECORDARCHIVE& records, RecordTag tag) const;  // The last OLE object's number.
  void ReadRecord9B(RECORDARCHIVE& records);
  void WritePageSizeRecord(RECORDARCHIVE& records, RecordTag tag);
  void ReadPageSizeRecord(RECORDARCHIVE& records);
  void WriteRecord9A(RECORDARCHIVE& records, RecordTag tag) const;  // The design tool's first two options.
  void ReadRecord9A(RECORDARCHIVE& records);
  void WriteRecord9C(RECORDARCHIVE& records, RecordTag tag) const;  // Its other two.
  void ReadRecord9C(RECORDARCHIVE& records);
  void WriteTextRecordA0(RECORDARCHIVE& records, RecordTag tag) const;  // The tip text.
  void ReadTextRecordA0(RECORDARCHIVE& records);
  static void WriteSection73(RECORDARCHIVE& records, RecordTag tag);  // Marks a bare form.
  static void ReadSection73(RECORDARCHIVE& records);
  void WritePrintJob(RECORDARCHIVE& records, RecordTag tag) const;
  void ReadPrintJob(RECORDARCHIVE& records);

  std::unique_ptr<Content> content_;
  std::unique_ptr<DBLINKLIST> links_;
  Callbacks callbacks_;
  FileOptions file_options_;
  std::string host_name_;
  void* summary_info_ = nullptr;
  bool host_allowed_ = true;
};
