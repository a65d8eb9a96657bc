# Common properties of every target of ours: strict warnings, the source root on the include path.
function(loupe_setup_target target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(LOUPE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Shared libraries call their own functions directly, not through the symbol table: fewer symbols
  # to look up when a program starts. Plug-ins still find every exported symbol.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  endif()
endfunction()

# loupe_add_test(name [GUI] SOURCES a.cpp b.cpp LIBS x y): one test executable, registered with
# CTest; GUI tests get a QApplication. Tests never need a display: Qt runs on its offscreen platform.
function(loupe_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  loupe_setup_target(${name})
  if(T_GUI)
    set(main loupe_testguimain)
  else()
    set(main loupe_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${main} loupe_testsupport ${T_LIBS} GTest::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOUPE_SOURCE_DIR=${PROJECT_SOURCE_DIR};LOUPE_BIN_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# loupe_embed_texts(target FUNCTION ns::Name FILES a.schema b.schema): compiles the files into
# target as `std::vector<EmbeddedText> ns::Name()` (file name and text), regenerated when a file changes.
function(loupe_embed_texts target)
  cmake_parse_arguments(E "" "FUNCTION" "FILES" ${ARGN})
  string(MAKE_C_IDENTIFIER "${E_FUNCTION}" id)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${id}.cpp)
  set(abs)
  foreach(f ${E_FILES})
    list(APPEND abs ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DOUT=${out}" "-DFUNCTION=${E_FUNCTION}" "-DFILES=${abs}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTexts.cmake
    DEPENDS ${abs} ${PROJECT_SOURCE_DIR}/cmake/EmbedTexts.cmake
    COMMENT "Embedding texts for ${E_FUNCTION}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
