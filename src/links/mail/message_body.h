#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// A text of a mail message: null, or a block from `malloc` that other modules may exchange for one of their own.
struct MailText {
  MailText(const char* text = nullptr) : chars(text ? _strdup(text) : nullptr) {}
  MailText(MailText&& other) noexcept : chars(std::exchange(other.chars, nullptr)) {}
  MailText& operator=(MailText other) noexcept {
    std::swap(chars, other.chars);
    return *this;
  }
  ~MailText() { std::free(chars); }

  char* chars;
};

// A recipient of a mail message, as the mail library takes it.
struct I_VLRecip {
  MailText name;
  MailText address;
  unsigned long role;
};

// A file attached to a mail message, as the mail library takes it.
struct I_VLFileDesc {
  MailText path;
  MailText title;
};

// Entries with a 16-bit count that callers can assign, and so cannot be trusted.
template <class Entry>
struct CountedEntries {
  void Add(Entry entry) {
    if (count == std::numeric_limits<short>::max()) return;
    entries.resize(std::clamp<int>(count, 0, entries.size()));
    entries.push_back(std::move(entry));
    count = static_cast<short>(entries.size());
  }
  Entry* At(int index) {
    return index >= 0 && index < count && index < std::ssize(entries) ? &entries[index] : nullptr;
  }

  std::vector<Entry> entries;
  short count = 0;
};

// What a `VLMessage` holds. Only a message that has been read has a date and a sender.
struct I_VLMessage {
  MailText date;
  MailText subject;
  MailText text;
  CountedEntries<I_VLRecip> recipients;
  CountedEntries<I_VLFileDesc> files;
  std::optional<I_VLRecip> sender;
};
