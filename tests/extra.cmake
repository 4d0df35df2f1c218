# The entry tests call CompileLUMO2Lab through the shared library, as a
# host does, inspect the library file itself and run the host program.
if(TARGET entry_tests AND TARGET LUMOCompiler)
  target_link_libraries(entry_tests PRIVATE LUMOCompiler)
  target_compile_definitions(entry_tests PRIVATE
    LUMO_COMPILER_LIBRARY="$<TARGET_FILE:LUMOCompiler>")
endif()
if(TARGET entry_tests AND TARGET lumoc)
  add_dependencies(entry_tests lumoc)
  target_compile_definitions(entry_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
