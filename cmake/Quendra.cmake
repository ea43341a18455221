# Helpers shared by every module: one library target per folder, one test program per test folder.
include(${CMAKE_CURRENT_LIST_DIR}/QuendraLayers.cmake)

# quendra_module(<target> [DIRS <folders>...] [EXCLUDE <folders>...] [DEPS <targets>...])
# Builds every .cpp of the calling folder (recursively) into one static library; DIRS names other folders
# (relative to the calling one) to build instead, EXCLUDE folders of those that belong to another target.
# Every module is registered for the layer check (cmake/QuendraLayers.cmake).
function(quendra_module target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(sources)
  set(headers)
  set(dirs)
  foreach(dir ${ARG_DIRS})
    get_filename_component(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
    list(APPEND dirs "${dir}")
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    file(GLOB_RECURSE dir_headers CONFIGURE_DEPENDS "${dir}/*.h")
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()
  set(excluded)
  foreach(dir ${ARG_EXCLUDE})
    get_filename_component(dir "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
    list(APPEND excluded "${dir}")
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
    list(FILTER headers EXCLUDE REGEX "^${dir}/")
  endforeach()
  if(sources)
    add_library(${target} ${QUENDRA_LIBRARY_TYPE} ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${QUENDRA_INCLUDE_ROOTS})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} quendra_options)
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${QUENDRA_INCLUDE_ROOTS})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS} quendra_options)
  endif()
  quendra_register_layer(${target} DIRS ${dirs} EXCLUDE ${excluded} DEPS ${ARG_DEPS} FILES ${sources} ${headers})
endfunction()

# quendra_test(<name> [SERIAL] [QUICK] [LABELS <labels>...] [DEPS <targets>...])
# Builds every .cpp of the calling folder into one GoogleTest program, discovered at test time. SERIAL runs
# its tests alone: for those whose game clock a fully loaded machine outruns. QUICK labels its tests `quick`
# for scripts/check.sh: only for a program whose every test takes well under a second.
function(quendra_test name)
  cmake_parse_arguments(ARG "SERIAL;QUICK" "" "LABELS;DEPS" ${ARGN})
  # The ThreadSanitizer build holds only the test programs that start threads.
  if(QUENDRA_TSAN AND NOT "threads" IN_LIST ARG_LABELS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} quendra_test_main)
  if(QUENDRA_TEST_APP_SERVICES)
    target_link_libraries(test_${name} PRIVATE quendra_test_app_services)
  endif()
  target_compile_definitions(test_${name} PRIVATE
    QUENDRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUENDRA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT ARG_LABELS)
    set(ARG_LABELS ${name})
  endif()
  if(ARG_QUICK)
    list(APPEND ARG_LABELS quick)
  endif()
  set(serial FALSE)
  if(ARG_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    TEST_LIST test_${name}_TESTS
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" RUN_SERIAL ${serial})
  # The labels, a list, cannot ride in the flat property list above (each would read as a property name and
  # push the others out): they are set on the discovered tests once these are known.
  set(label_file "${CMAKE_CURRENT_BINARY_DIR}/test_${name}_labels.cmake")
  file(WRITE "${label_file}"
    "if(test_${name}_TESTS)\n  set_tests_properties(\${test_${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${label_file}")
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

# quendra_embed_text(<target> <document> <header> <function>): a text file shipped inside the executable.
# Writes at configure time the definition of <function> (a static member returning std::string, declared
# in <header>) with the file's bytes, and adds it to <target>.
function(quendra_embed_text target document header function)
  get_filename_component(stem "${document}" NAME_WE)
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${stem}_text.cpp")
  file(READ "${document}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${document}")
  file(CONFIGURE OUTPUT "${generated}" CONTENT "// Generated from ${stem} at configure time.\n#include \"${header}\"\nnamespace Quendra {\nstd::string ${function}() {\n    static const unsigned char bytes[] = {${bytes}};\n    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);\n}\n} // namespace Quendra\n")
  target_sources(${target} PRIVATE "${generated}")
endfunction()
