# Common properties of every target of ours: strict warnings, the source root on the include path
# (in this build; installed, the SDK's include folder takes its place).
function(loupe_setup_target target)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wmissing-declarations)
  if(LOUPE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Shared libraries call their own functions directly, not through the symbol table: fewer symbols
  # to look up when a program starts. Plug-ins still find every exported symbol.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
    # A library of data only (the schemas) calls nothing of the C library itself, and --as-needed
    # would drop it; Debian's package checks want every shared library linked against it.
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed,-lc,--pop-state)
  endif()
endfunction()

# loupe_add_test(name [GUI] [CORPUS filter] SOURCES a.cpp b.cpp LIBS x y): one test executable,
# registered with CTest; GUI tests get a QApplication. Tests never need a display: Qt runs on its
# offscreen platform. CORPUS names (as a GoogleTest filter) the cases that read the corpus: they run
# as a CTest test of their own, name_corpus, which CTest lists as skipped when there is no corpus.
function(loupe_add_test name)
  cmake_parse_arguments(T "GUI" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  loupe_setup_target(${name})
  if(T_GUI)
    set(main loupe_testguimain)
  else()
    set(main loupe_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${main} loupe_testsupport ${T_LIBS} GTest::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  if(T_CORPUS)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${T_CORPUS})
    add_test(NAME ${name}_corpus COMMAND ${name} --gtest_filter=${T_CORPUS})
    set(tests ${name} ${name}_corpus)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(tests ${name})
  endif()
  # 77: the test program's exit code when every case it ran was skipped (tests/testsupport/runtests.h).
  set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE 77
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

# loupe_install_binaries(DESTINATION dir RUNPATH path [EXPORT set INCLUDES dir] [NAMELINK_COMPONENT c]
#                        TARGETS a b ...):
# installs programs and shared libraries with the given RUNPATH ($ORIGIN-relative), as members of the
# export set (with the include folder) if one is named; the link names of versioned libraries go to
# the component NAMELINK_COMPONENT (the development package) when one is given. CMake's usual way would pad each one's build-tree
# RUNPATH with empty entries, room for the installed one written in place; the loader takes an empty
# entry for the current folder. Instead these link with the build tree's library folder written out
# (repeated as long as the installed RUNPATH needs; the trailing slash keeps the linker from sharing
# the string's tail with a symbol name), and the install writes the installed RUNPATH into that room.
function(loupe_install_binaries)
  cmake_parse_arguments(I "" "DESTINATION;RUNPATH;EXPORT;INCLUDES;NAMELINK_COMPONENT" "TARGETS" ${ARGN})
  set(folder "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/")
  set(room "${folder}")
  string(LENGTH "${I_RUNPATH}" needed)
  string(LENGTH "${room}" length)
  while(length LESS needed)
    string(APPEND room ":${folder}")
    string(LENGTH "${room}" length)
  endwhile()
  set_target_properties(${I_TARGETS} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${room}")
  if(I_EXPORT)
    set(export EXPORT ${I_EXPORT} INCLUDES DESTINATION ${I_INCLUDES})
  endif()
  if(I_NAMELINK_COMPONENT)
    set(namelink NAMELINK_COMPONENT ${I_NAMELINK_COMPONENT})
  endif()
  install(TARGETS ${I_TARGETS} ${export} RUNTIME DESTINATION ${I_DESTINATION} LIBRARY DESTINATION ${I_DESTINATION}
          ${namelink})
  if(IS_ABSOLUTE "${I_DESTINATION}")
    set(dir "\$ENV{DESTDIR}${I_DESTINATION}")
  else()
    set(dir "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${I_DESTINATION}")
  endif()
  foreach(target ${I_TARGETS})
    install(CODE "file(RPATH_SET FILE \"${dir}/$<TARGET_FILE_NAME:${target}>\" NEW_RPATH \"${I_RUNPATH}\")")
  endforeach()
endfunction()
