/*
 * Supplies the owner that an editor reports to in these tests, keeping events, scroll requests and
 * the latest format for later comparison. Tests can set whether the editor may grow, and can have
 * a function run in the middle of a callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fielddata/text/editing/tip_target.h"

// The owner of an editor under test, which notes what it is told.
struct RecordingOwner : ITipTarget {
  void OnTabKey(bool backwards) override { Note(backwards ? "back tab" : "tab"); }
  void MoveToCellAbove() override { Note("above"); }
  void MoveToCellBelow() override { Note("below"); }
  void OnPageKeyUp(UINT, UINT, UINT) override { Note("page"); }
  void OnHelp(HWND, const CRect&) override { Note("help"); }
  void SetEditRect(const CRect&) override { Note("unpainted"); }
  void OnCharFormatChanged(const CHARFORMAT& current) override { format = current; }
  void OnCharFormatRefresh(const CHARFORMAT& current) override { format = current; }
  // The request is only noted. False is answered since nothing was scrolled.
  bool ScrollPointIntoView(int dx, int dy) override { return scrolls.emplace_back(dx, dy), false; }
  void ScrollObjectIntoView() override {}
  bool MayGrow(const CRect&) override { return may_grow; }

  void Note(const char* event) {
    events.push_back(event);
    // Runs last, because the function may close the editor that is calling.
    if (on_event) on_event();
  }

  std::vector<std::string> events;
  std::vector<CSize> scrolls;
  CHARFORMAT format;
  bool may_grow = false;
  std::function<void()> on_event;
};
