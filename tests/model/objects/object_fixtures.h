/*
 * Gives the object tests a canvas to draw on and short ways to build objects, tables, frames and
 * fills. Objects are made by MakeObject, and AddObject hands them to a list and sets their page;
 * the canvas's context is then passed to drawing, hit testing or measuring.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <string>

#include "browser/picture.h"
#include "model/drawing/draw_context.h"
#include "model/fonts/typeface_table.h"
#include "model/objects/core/object_list.h"
#include "model/objects/tables/table.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// A screen on which a pixel is 15 twips.
struct ObjectCanvas {
  explicit ObjectCanvas(CSize size = {400, 300}) : picture(size), dc(picture.dc()) {
    context.SetDC(dc);
    context.SetMapMode(MM_ANISOTROPIC);
    // 1,440 twips map to 96 pixels, which makes 15 to one. The mapping mode comes first because
    // GDI ignores extents under its fixed modes.
    context.SetWindowExt(kTwipsPerInch, kTwipsPerInch);
    context.SetViewportExt(96, 96);
    context.view_active = true;
  }

  int Count(COLORREF colour) const { return picture.Count(colour, {CPoint(), picture.size()}); }

  // The order matters: `dc` is initialised from the picture, so the picture has to be declared
  // before it.
  Picture picture;
  CDC dc;
  DRAWCONTEXT context;
};

template <class Object>
std::unique_ptr<Object> MakeObject(const CRect& rect = {}, std::string name = {}) {
  auto object = std::make_unique<Object>();
  object->CreateParts();
  object->SetRect(rect);
  object->SetName(std::move(name));
  return object;
}

template <class Object>
Object& AddObject(FOBJLIST& list, const CRect& rect = {}, std::string name = {}, uint16_t page = 1) {
  // The list owns the object from here on, and the reference returned is good only while the list
  // keeps it.
  auto& object = static_cast<Object&>(list.Append(MakeObject<Object>(rect, std::move(name))));
  object.SetPage(page);
  return object;
}

// Three columns of 900 by two rows of 450 from (1500, 1500), with header bands of 600 to the left and 300 above.
inline std::unique_ptr<FTABLE> MakeTable(bool headers) {
  auto table = MakeObject<FTABLE>({}, "T");
  table->Create(3, 2, headers, headers);
  table->SetBoundaries({headers ? 900 : 1500, headers ? 1200 : 1500, 4200, 2400}, {1500, 2400, 3300, 4200},
                       {1500, 1950, 2400});
  // Callers append the table themselves, without AddObject, so it gets its page here.
  table->SetPage(1);
  return table;
}

inline BORDER FrameOfWidth(uint16_t twips) {
  BORDER frame;
  frame.SetWidth(twips);
  return frame;
}

inline BASICSHADE SolidFill(COLORREF colour) { return {colour, kWhite, BASICSHADE::kForegroundOnly}; }
