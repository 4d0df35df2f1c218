# The entry benchmark calls CompileLUMO2Lab through the shared library.
if(TARGET entry_bench AND TARGET LUMOCompiler)
  target_link_libraries(entry_bench PRIVATE LUMOCompiler)
endif()
