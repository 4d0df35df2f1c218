#include "generator/ReservedNameCheck.h"

namespace shaderengine {

bool CReservedNameCheck::TakesEntryName(const SDeclaredName& declared) const {
  if (rules.entryName == nullptr || *declared.name != rules.entryName) {
    return false;
  }
  switch (declared.kind) {
    case DECLARED_GLOBAL:
    case DECLARED_STRUCT:
    case DECLARED_MACRO:
      return true;
    case DECLARED_FUNCTION:
      // The entry itself: the entry check, which runs first, lets through
      // only the stage program's one main.
      return false;
    default:
      // A local, a parameter or a member hides it or stands after a '.'.
      return false;
  }
}

bool CReservedNameCheck::OnName(const SDeclaredName& declared) {
  const std::string& name = *declared.name;
  const uint32 sources = rules.table->FindOr(name, 0);
  const bool definesFunction = declared.kind == DECLARED_FUNCTION || declared.kind == DECLARED_STRUCT;
  // A macro rewrites every later use of the word, calls of a built-in
  // function included.
  const bool macro = declared.kind == DECLARED_MACRO;
  const bool redefinesBuiltin =
      (sources & rules.functionWords) != 0 &&
      (macro || declared.kind == DECLARED_STRUCT ||
       (declared.kind == DECLARED_FUNCTION && !(declared.function && TakesStruct(*declared.function))));
  if ((sources & rules.languageWords) != 0 || redefinesBuiltin || IsReservedByPattern(name)) {
    message = name + " is a reserved word in " + rules.language + " and cannot be used as a name.\n";
    return false;
  }
  const bool generated = (sources & rules.generatedMacros) != 0 ||
                         ((sources & rules.generatedNames) != 0 && declared.kind != DECLARED_MEMBER) ||
                         IsGeneratedName(name) || TakesEntryName(declared);
  if (generated) {
    message = name + " is used by the generated " + rules.language + " text and cannot be used as a name.\n";
    return false;
  }
  if (definesFunction && RenamesCall(name)) {
    message = name + " is a built-in function and cannot be used as a name.\n";
    return false;
  }
  return true;
}

}  // namespace shaderengine
