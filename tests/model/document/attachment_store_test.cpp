/*
 * Exercises an attachment store on top of an in-memory compound file, where each attachment is a
 * stream named after its file. Content goes in through Add and Close and comes out through
 * OpenForRead or OpenDefault. Name clashes and failed copies show up as message boxes, which have
 * to be announced with ExpectMessage before the call that raises them.
 */
#include "model/document/file/attachment_store.h"

#include <gmock/gmock.h>

#include "framework/io/compound_file.h"
#include "support/dialogs.h"

namespace {

class Attachments : public testing::Test {
 protected:
  // Returns false when the store hands out no stream, as when the user declines to overwrite.
  bool Add(const std::string& path, std::string_view content) {
    CAttachmentStore::Stream stream = store_.Add(path);
    if (!stream) return false;
    stream->GetBuffer().WriteChars(content);
    store_.Close(std::move(stream));
    return true;
  }

  static std::string ContentOf(const CAttachmentStore::Stream& stream) {
    return stream ? stream->GetBuffer().ReadChars(stream->GetBuffer().Remaining()) : "(none)";
  }

  MemoryCompoundFile file_;
  // Declared after `file_`, because it is built from that file's storage and must be destroyed
  // first.
  CCompoundAttachmentStore store_{file_.storage()};
};

TEST_F(Attachments, AreNamedAfterTheirFilesAndReplacedOnlyWhenTheUserAgrees) {
  EXPECT_TRUE(store_.IsEmpty());
  EXPECT_TRUE(Add("C:\\letters\\offer.doc", "first draft"));
  EXPECT_FALSE(store_.IsEmpty());

  ExpectMessage("Attachment of this name already exists. Overwrite ?", IDCANCEL);
  // The drive prefix is dropped too, so this clashes with the first offer.doc.
  EXPECT_FALSE(Add("D:offer.doc", "second"));
  EXPECT_EQ(ContentOf(store_.OpenForRead({"offer.doc"})), "first draft");
  ExpectMessage("Overwrite ?");
  EXPECT_TRUE(Add("offer.doc", "third"));
  EXPECT_EQ(ContentOf(store_.OpenForRead({"offer.doc"})), "third");
}

TEST_F(Attachments, TheCurrentElementSurvivesAReplacementThatDoesNotExist) {
  Add("a.txt", "A");
  // The chosen attachment is renamed to one fixed element name, so a.txt is no longer found under
  // its own.
  const CEmbeddedAttachment current = store_.ReplaceWith({"a.txt"});
  EXPECT_EQ(current.name, "TheAttsCompoundStorageStream");
  EXPECT_EQ(ContentOf(store_.OpenForRead({"a.txt"})), "(none)");

  EXPECT_TRUE(store_.ReplaceWith({"missing.txt"}).IsEmpty());
  EXPECT_FALSE(store_.ReplaceWith(current).IsEmpty());
  EXPECT_EQ(ContentOf(store_.OpenDefault()), "A");
  store_.DeleteAll();
  EXPECT_TRUE(store_.IsEmpty());
}

TEST_F(Attachments, CopyingGoesOnAfterAFailure) {
  for (const char* name : {"a", "b", "c"}) Add(name, name);
  const MemoryCompoundFile destination;
  // Holding this stream open makes copying "a" fail, yet "c" must still arrive.
  const CAttachmentStore::Stream in_use = store_.OpenForRead({"a"});
  ExpectMessage("Failed to copy stream");
  EXPECT_FALSE(store_.CopyTo(*destination.storage()));
  EXPECT_EQ(ContentOf(CCompoundAttachmentStore(destination.storage()).OpenForRead({"c"})), "c");
}

TEST_F(Attachments, AStoreWithoutStorageAnswersNothing) {
  CCompoundAttachmentStore store(nullptr);
  EXPECT_FALSE(store.BeginEnum() || store.IsEmpty() || store.Add("a") || store.OpenDefault() || store.Delete({"a"}));
  EXPECT_TRUE(store.ReplaceWith({"a"}).IsEmpty());
}

}  // namespace
