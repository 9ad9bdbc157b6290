# The subsystem libraries, in dependency order (src/<name>; tests/<name> holds
# each one's suite). Their classes register themselves with the class
# factory from static objects, so every link takes them whole: a class no code
# names must still be known by name when a stream asks for it.
set(JADEFLIP_SUBSYSTEMS platform foundation graphics audio kernel table shell setup)

# jadeflip_link(TARGET PRIVATE|PUBLIC|INTERFACE libs...)
function(jadeflip_link target scope)
  set(items)
  foreach(lib ${ARGN})
    if(lib IN_LIST JADEFLIP_SUBSYSTEMS)
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND items ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} ${items})
endfunction()

# jadeflip_library(NAME SOURCES... [LIBS libs...])
# A subsystem's static library; headers are included as "<subsystem>/file.h" from src/.
function(jadeflip_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  jadeflip_link(${name} PUBLIC ${ARG_LIBS})
endfunction()

# Sanitized programs stop with a status of their own (cmake/sanitizer_exit_status.cpp).
function(jadeflip_sanitizer_status target)
  if(JADEFLIP_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_exit_status.cpp)
  endif()
endfunction()

# jadeflip_program(NAME SOURCES... [LIBS libs...])
# An executable in bin/ linked with whole subsystem libraries.
function(jadeflip_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  jadeflip_link(${name} PRIVATE ${ARG_LIBS})
  jadeflip_sanitizer_status(${name})
endfunction()

# jadeflip_test_suite(NAME SOURCES... [LIBS libs...])
# One GoogleTest executable, its cases registered with CTest.
function(jadeflip_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(${name} ${ARG_SOURCES})
  jadeflip_link(${name} PRIVATE ${ARG_LIBS})
  jadeflip_sanitizer_status(${name})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock test_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}.")
endfunction()
