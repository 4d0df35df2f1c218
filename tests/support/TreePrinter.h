// A compact one-line text of a syntax tree, so that tree-shape tests read
// like the source they parse: a + b * c prints as ADD(a, MUL(b, c)).
//
//   names, numbers, booleans      as written; an empty number prints as _
//   strings                       "text"
//   a parenthesised node          P:KIND(...)
//   operators                     KIND(left, right) or KIND(operand)
//   declarations                  VAR(type, name), ARR_DECL(VAR(...), 3), SEMANTIC(VAR(...), VS_UV)
//   members, calls                MEMBER(v, xyz), CALL f(a, b)
//   blocks                        BLOCK{s1; s2}
//   if                            IF(c){s} ELSEIF(c){s} ELSE{s}
//   for                           FOR(init; condition; step){s}, a missing part prints as _
//   struct                        STRUCT Name{m1; m2}
//   directive                     #define(A, 1.0)
//   a null link                   null
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontend/SyntaxTree.h"

namespace lumotest {

std::string PrintTree(const std::shared_ptr<shaderengine::SASTNode>& node);

// The trees of a list joined with "; ".
std::string PrintTrees(const std::vector<std::shared_ptr<shaderengine::SASTNode>>& nodes);
std::string PrintTrees(const shaderengine::SASTNodeList& nodes);

}  // namespace lumotest
