#pragma once

// What a filler document and its record controller tell the script layer, and ask of it.
class SCRIPTEVENTS {
 public:
  void NotifyDocument();  // The form has been opened.
  void NotifyDataFile();  // The values have been written.

  // A new record is announced once its fields have their defaults.
  void SetPending() { pending_ = true; }
  void FirePending();

  // Whether the document may be closed.
  bool AskProceed();

 private:
  bool pending_ = false;
};
