#pragma once

// What becomes of the typed text when an in-place edit ends.
enum class LeaveMode {
  WithMessages = 1,  // Stored when valid; otherwise the user is told why and the editor stays open.
  Abandon = 2,       // Dropped.
  Quietly = 3,       // Stored when valid, otherwise dropped.
  Try = 4,           // Stored when valid; otherwise the editor stays open without a word.
};
