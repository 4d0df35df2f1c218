// Groups of node kinds that the writers of both back ends treat alike.
#pragma once

#include "frontend/SyntaxTree.h"

namespace shaderengine {

inline bool IsAssignment(int32 type) { return type >= NODE_ASSIGN && type <= NODE_DIV_ASSIGN; }

inline bool IsIncrementOrDecrement(int32 type) { return type >= NODE_POST_INC && type <= NODE_PRE_DEC; }

inline bool IsArithmetic(int32 type) { return type >= NODE_ADD && type <= NODE_DIV; }

inline bool IsComparisonOrLogical(int32 type) { return type >= NODE_EQUAL && type <= NODE_OR; }

}  // namespace shaderengine
