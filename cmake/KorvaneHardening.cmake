# Every build of Korvane is hardened as Debian builds its programs, whatever the build type:
# the stack protector, fortified libc calls, a read-only relocation table bound at start (full
# RELRO and BIND_NOW), a position-independent program, stack clash protection where the
# compiler has it, and no build folder in its debug information, so that two builds from two
# folders are the same program.
# Included from the top CMakeLists.txt before any target is made.

# CMake reads CFLAGS, CXXFLAGS and LDFLAGS from the environment but never CPPFLAGS, where
# dpkg-buildflags puts -D_FORTIFY_SOURCE: they join the compiler's flags on the first run.
if(DEFINED ENV{CPPFLAGS} AND NOT "$ENV{CPPFLAGS}" STREQUAL "")
  string(FIND " ${CMAKE_CXX_FLAGS} " " $ENV{CPPFLAGS} " korvane_cppflags_at)
  if(korvane_cppflags_at EQUAL -1)
    set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} $ENV{CPPFLAGS}")
  endif()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.")
# A build folder outside the source is named in the debug information too, as the folder each
# file was compiled in.
cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE korvane_build_in_source)
if(NOT korvane_build_in_source)
  add_compile_options("-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
# Where the compiler has it: a probe of each page a large stack frame takes, so that the stack
# cannot be made to jump over its guard page. (-fcf-protection is left out: Debian 12's start-up
# files carry no IBT or shadow-stack marks, so the linked program would not be marked either.)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection KORVANE_HAS_STACK_CLASH_PROTECTION)
if(KORVANE_HAS_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
add_link_options(-Wl,-z,relro,-z,now)

string(TOUPPER "${CMAKE_BUILD_TYPE}" korvane_build_type)
set(korvane_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${korvane_build_type}} ")
# _FORTIFY_SOURCE only works in optimised code: a build type that does not optimise (Debug,
# or None without flags) is built at -Og, the level meant for debugging.
string(REGEX MATCHALL " -O[^ ]*" korvane_levels "${korvane_flags}")
list(POP_BACK korvane_levels korvane_level)
if(NOT korvane_level OR korvane_level STREQUAL " -O0")
  add_compile_options(-Og)
endif()
# The sanitizers check the calls themselves; the fortified copies would stand between them
# and the calls they watch. Flags that already set a level (dpkg-buildflags) keep theirs.
if(NOT KORVANE_SANITIZE AND NOT KORVANE_THREAD_SANITIZE AND NOT korvane_flags MATCHES "_FORTIFY_SOURCE")
  add_compile_options(-D_FORTIFY_SOURCE=2)
endif()
