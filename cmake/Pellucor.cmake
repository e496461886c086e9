# The few functions with which every folder declares its target.

# Adds those of the folders that declare a target.
function(pellucor_add_folders)
  foreach(folder ${ARGN})
    file(GLOB list_file CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(list_file)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# The sources of the current folder; with `recursive` also those of its sub-folders.
function(pellucor_sources result recursive)
  if(recursive)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS *.h *.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives a program or shared library the version mark, and installs it.
function(pellucor_deliverable name)
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/VersionMark.cpp)
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/cmake/VersionMark.cpp
               PROPERTY COMPILE_DEFINITIONS PELLUCOR_VERSION="${PROJECT_VERSION}")
  install(TARGETS ${name})
endfunction()

# pellucor_library(<name> [SHARED] [RECURSIVE] [QT_OBJECTS] [PUBLIC <lib>...] [PRIVATE <lib>...])
#
# A library of the current folder's sources. QT_OBJECTS runs moc over them. A SHARED library
# exports only what is marked [[gnu::visibility("default")]]; a linker script <name>.map beside its
# sources also keeps the standard library's templates in.
function(pellucor_library name)
  cmake_parse_arguments(arg "SHARED;RECURSIVE;QT_OBJECTS" "" "PUBLIC;PRIVATE" ${ARGN})
  pellucor_sources(sources ${arg_RECURSIVE})
  if(arg_SHARED)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${name}.map)
    if(EXISTS ${exports})
      target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
      set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports})
    endif()
    pellucor_deliverable(${name})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC ${arg_QT_OBJECTS} LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Installs these headers of the current folder, so that they are included as in the source tree.
function(pellucor_public_headers)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
endfunction()

# pellucor_tests(<name> [GUI] [RECURSIVE] [QT_OBJECTS] LINK <lib>...)
#
# A test program of the current folder's sources. CTest runs each test in a process of its own;
# a GUI test also gets a QApplication and an X server of its own.
function(pellucor_tests name)
  cmake_parse_arguments(arg "GUI;RECURSIVE;QT_OBJECTS" "" "LINK" ${ARGN})
  pellucor_sources(sources ${arg_RECURSIVE})
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ${arg_QT_OBJECTS})
  # Tests spend their time in the product's code; optimising their own would only slow the build.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${arg_LINK} $<IF:$<BOOL:${arg_GUI}>,TestMainGui,TestMain>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# pellucor_embed_text(<target> <file>...)
#
# Compiles text files in: `#include "<file>.inc"` gives the file's content as a string literal.
function(pellucor_embed_text target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  foreach(file ${ARGN})
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${folder}/${file}.inc CONTENT "R\"text(@text@)text\"\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
