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
# The GLSL tests also cover the host program's GLSL JSON writer and run the
# host program's GLSL targets.
if(TARGET glsl_tests)
  target_sources(glsl_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/GlslJsonOutput.cpp)
  target_include_directories(glsl_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools)
endif()
if(TARGET glsl_tests AND TARGET lumoc)
  add_dependencies(glsl_tests lumoc)
  target_compile_definitions(glsl_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
# The hostile-input tests call CompileLUMO2Lab through the shared library too.
if(TARGET hostile_tests AND TARGET LUMOCompiler)
  target_link_libraries(hostile_tests PRIVATE LUMOCompiler)
endif()
# The document tests run the documents' examples through the host program.
if(TARGET docs_tests AND TARGET lumoc)
  add_dependencies(docs_tests lumoc)
  target_compile_definitions(docs_tests PRIVATE LUMOC_PROGRAM="$<TARGET_FILE:lumoc>")
endif()
# The drawing tests build their own program (they need EGL and GL).
include(${CMAKE_CURRENT_SOURCE_DIR}/drawing/Drawing.cmake)
