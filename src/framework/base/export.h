#pragma once

// Marks a class or function that other modules may use. They declare it plainly and link with the import library.
#ifdef VELLUM_BUILDING_LIBRARY
#define VELLUM_EXPORT __declspec(dllexport)
#else
#define VELLUM_EXPORT
#endif
