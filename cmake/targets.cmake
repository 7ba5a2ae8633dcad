include(GoogleTest)

# Two precompiled headers, each built once: one for all code, one that adds GoogleTest.
set(common_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <string> <thread>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${common_headers})
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled_tests PRIVATE ${common_headers} <gmock/gmock.h>)

# Every source file below the folder, but for a program's main.cpp.
function(skeinora_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# skeinora_library(<name> <folder> <libraries>...): one library from one folder.
function(skeinora_library name folder)
  skeinora_sources(sources ${folder})
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# skeinora_program(<name> <main source> <libraries>...)
function(skeinora_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# skeinora_test_library(<name> <folder> <libraries>...): fixtures that several test programs share.
function(skeinora_test_library name folder)
  skeinora_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC deps::gtest ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled_tests)
endfunction()

# skeinora_tests(<folder> <libraries>...): the program <folder>_tests, with its cases in CTest
# under the label <folder>.
function(skeinora_tests folder)
  skeinora_sources(sources ${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_main test_support ${ARGN})
  target_precompile_headers(${folder}_tests REUSE_FROM precompiled_tests)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES LABELS ${folder})
endfunction()
