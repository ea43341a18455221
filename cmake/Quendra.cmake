# Helpers shared by every module: one library target per folder, one test program per test folder.

# quendra_module(<target> [DEPS <targets>...] [PKG <pkg-config imported targets>...])
# Builds every .cpp of the calling folder (recursively) into one static library.
function(quendra_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${QUENDRA_INCLUDE_ROOTS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} quendra_options)
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${QUENDRA_INCLUDE_ROOTS})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} quendra_options)
  endif()
endfunction()

# quendra_test(<name> [LABELS <labels>...] [DEPS <targets>...])
# Builds every .cpp of the calling folder into one GoogleTest program, discovered at test time.
function(quendra_test name)
  cmake_parse_arguments(ARG "" "" "LABELS;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} quendra_test_main)
  target_compile_definitions(test_${name} PRIVATE
    QUENDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUENDRA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT ARG_LABELS)
    set(ARG_LABELS ${name})
  endif()
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# quendra_bench(<name> [DEPS <targets>...]): a Google Benchmark program from the given source.
function(quendra_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT QUENDRA_BENCH)
    return()
  endif()
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main quendra_options)
  target_compile_definitions(bench_${name} PRIVATE QUENDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every direct child folder of the calling folder that has a CMakeLists.txt.
function(quendra_add_children)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
