# The entry benchmark calls CompileLUMO2Lab through the shared library.
if(TARGET entry_bench AND TARGET LUMOCompiler)
  target_link_libraries(entry_bench PRIVATE LUMOCompiler)
endif()
# The comparison with glslang's front end needs Debian's glslang-dev; without
# it the program is left out of the build.
if(TARGET compare_glslang_bench)
  find_package(Threads)
  find_package(glslang CONFIG QUIET)
  if(glslang_FOUND AND Threads_FOUND AND TARGET LUMOCompiler)
    target_sources(compare_glslang_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/GlslangCheck.cpp)
    target_include_directories(compare_glslang_bench PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    target_link_libraries(compare_glslang_bench PRIVATE LUMOCompiler glslang::glslang
                          glslang::glslang-default-resource-limits)
    # Debian builds glslang without RTTI, which the vptr check needs.
    if(LUMO_SANITIZE)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/fuzz/GlslangCheck.cpp
        TARGET_DIRECTORY compare_glslang_bench PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
    endif()
  else()
    message(STATUS "glslang-dev not found: compare_glslang_bench is not built")
    set_target_properties(compare_glslang_bench PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endif()
