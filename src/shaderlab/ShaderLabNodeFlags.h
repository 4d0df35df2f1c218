// The record that each operand write shares with its parent: what the
// parent tells the operand, and what the operand reports back, its type
// among it.
#pragma once

#include "generator/ExpressionTypes.h"

namespace shaderengine {

// One record per written operand.
struct SShaderLabNodeFlags {
  // From the parent: false inside the value of an assignment.
  bool targetSide = true;
  // To the parent: the operand has written the parent's whole text.
  bool parentWritten = false;
  // From the parent: the operand is what an assignment, an increment or a
  // decrement changes (or the object of a member access that is).
  bool assignTarget = false;
  // From the parent: the operand is the declaration of an assignment with
  // an initialiser, whose variable the assignment enters once the
  // initialiser is written (a name's scope starts after its initialiser).
  bool declaredByParent = false;
  // To the parent: the operand's type, as far as it is known.
  SExpressionType type;
};

}  // namespace shaderengine
