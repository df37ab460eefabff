#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RECORDARCHIVE;

// The definitions by which older forms were connected to a database. There is no database engine here: they are read so
// that the file can be read through, and a form only ever holds the built-in link that stands for none.
//
// Every `Read` expects its group's tag to have been consumed, and leaves alone what the group does not mention.

// The database column of one field.
struct DBCOLUMNLINK {
  void Read(RECORDARCHIVE& records);

  int16_t column_number = -1;
  std::string column_name;
  uint16_t column_option = 0;
  int32_t binding = -1;
  std::array<uint32_t, 2> binding_options{};
};

using DBCOLUMNLINKLIST = std::vector<DBCOLUMNLINK>;

// The name of a connection, with its description.
struct DBLINKNAME {
  void Read(RECORDARCHIVE& records);

  std::string name;
  std::string text;
};

// The data source of a connection: its three names, with its description.
struct DBDATASOURCE {
  void Read(RECORDARCHIVE& records);

  std::array<std::string, 3> names;
  std::string text;
};

// One connection.
struct DBLINK {
  DBLINK();
  void Read(RECORDARCHIVE& records);

  DBLINKNAME name;
  DBDATASOURCE data_source;
  DBCOLUMNLINKLIST columns;
  std::string title;
  std::string database_path;
  uint8_t kind = 0;  // The record controller starts with the first link whose kind is not 0.
  std::array<uint8_t, 3> options{};
  std::array<uint16_t, 4> field_ids{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
};

// The connections of a form. A new list holds the built-in link.
class DBLINKLIST {
 public:
  DBLINKLIST() { AddDefault(); }

  const std::vector<DBLINK>& links() const { return links_; }
  const DBLINK* FindStartLink() const;  // Null when there is none.

  void AddDefault();
  void RemoveAll() { links_.clear(); }
  void Read(RECORDARCHIVE& records);

 private:
  std::vector<DBLINK> links_;
};
