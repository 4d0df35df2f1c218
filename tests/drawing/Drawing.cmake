# The drawing tests render every pass through both back ends on Mesa's
# OpenGL (EGL surfaceless platform) and compare the pictures. They need the
# EGL and GL development files (Debian: libegl-dev, libgl-dev, and
# libopengl-dev, without whose libOpenGL.so CMake's FindOpenGL makes no
# targets even where it finds EGL) to build and
# Mesa's drivers (libgl1-mesa-dri), glslangValidator (glslang-tools) and
# spirv-cross to run; without the development files the test program holds
# only a test that reports them missing (a failure in CI, a skip elsewhere).
find_package(OpenGL COMPONENTS EGL)
find_path(LUMO_GLCOREARB_DIR GL/glcorearb.h)

if(TARGET OpenGL::EGL AND LUMO_GLCOREARB_DIR)
  file(GLOB _drawing_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  list(FILTER _drawing_sources EXCLUDE REGEX "DrawingUnavailable\\.cpp$")
else()
  message(STATUS "EGL or GL headers missing: the drawing tests only report that")
  set(_drawing_sources ${CMAKE_CURRENT_LIST_DIR}/DrawingUnavailable.cpp)
endif()

add_executable(drawing_tests ${_drawing_sources} ${LUMO_TEST_SUPPORT})
target_link_libraries(drawing_tests PRIVATE lumo GTest::gtest GTest::gtest_main)
if(TARGET OpenGL::EGL AND LUMO_GLCOREARB_DIR)
  target_link_libraries(drawing_tests PRIVATE OpenGL::EGL)
  target_include_directories(drawing_tests PRIVATE ${LUMO_GLCOREARB_DIR})
endif()
target_include_directories(drawing_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(drawing_tests PRIVATE
  LUMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  LUMO_TESTS_DIR="${CMAKE_CURRENT_LIST_DIR}/..")
lumo_discover_tests(drawing_tests)
