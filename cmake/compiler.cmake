# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 reports overlapping
# copies inside std::string that do not exist.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
add_link_options(-pthread)

set(PLUVENNA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
if(PLUVENNA_SANITIZERS)
  # The sanitizers' instrumentation makes GCC's flow analysis cry wolf.
  add_compile_options(-fsanitize=${PLUVENNA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${PLUVENNA_SANITIZERS})
  # An index past a vector's size but inside its capacity is invisible to the sanitizers.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
