set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# g++ 12 raises -Wrestrict inside std::string's own concatenation.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict
                    -pthread)
add_link_options(-pthread -Wl,--as-needed)

set(SKEINORA_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(SKEINORA_SANITIZE)
  add_compile_options(-fsanitize=${SKEINORA_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${SKEINORA_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These two settings let ccache keep objects that were built on a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
