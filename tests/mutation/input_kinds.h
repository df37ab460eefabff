#pragma once

#include <span>

#include "mutation/dice.h"
#include "mutation/sandbox.h"
#include "mutation/seed_forms.h"

// What one input has to work with.
struct Trial {
  const Sandbox& sandbox;
  const SeedForms& seeds;
  Dice dice;
  bool damaged = true;  // Otherwise the valid input is tried as it is.
};

// Something that comes from outside.
struct InputKind {
  const char* name;
  int share;  // Of every hundred inputs.
  // Picks a valid input, damages it and has the product take it. Answers whether the product accepted it.
  bool (*run)(Trial& trial);
};

std::span<const InputKind> GetInputKinds();
