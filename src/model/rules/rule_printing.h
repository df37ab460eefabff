#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/geometry.h"

class DRAWCONTEXT;
class FOBJLIST;
class FORMOBJ;
class FRAMEPIECE;

// Objects that cannot be printed as rules are drawn after all rules have been sent, and so would cover the rules of
// objects that lie above them. This list remembers those places, to be painted white again.
class CUTOUTLIST {
 public:
  // `rect` is in piece units.
  void Add(const CRect& rect, const FORMOBJ& object);
  void NotePiece(FRAMEPIECE& piece);
  void Erase(const FORMOBJ& object, DRAWCONTEXT& context) const;

 private:
  struct CUTOUT {
    void NotePiece(FRAMEPIECE& piece);

    CRect rect;
    const FORMOBJ* object;
    std::vector<CRect> overlaps;
  };

  std::vector<CUTOUT> cutouts_;
};

// Prints a page with its plain frames, tints and shadows sent as rules. False, with nothing printed, if the context
// does not ask for that or the printer cannot do it.
bool PrintPageAsRules(const FOBJLIST& objects, DRAWCONTEXT& context, uint16_t page);
