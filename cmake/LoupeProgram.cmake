# loupe_add_program(name DIALECT ... PLUGIN_PREFIX ... LIBRARY_INSTALL function header
#                   [WINDOW_RUNNER function header] LIBRARIES ... [DESKTOP_ENTRY file] [MIME_TYPE file]
#                   [THUMBNAILER file] [ICON file.svg]):
# builds a program of the viewer from its table, as viewer/cli/launcher.h describes its start in stages:
#   name              the program file ("vclloupe")
#   DIALECT           the engine's dialect function (engine::VclDialect)
#   PLUGIN_PREFIX     plug-in libraries "<prefix>*" of the program's folder ("VCL")
#   LIBRARY_INSTALL   the function that makes the dialect's controls the class library, and its header
#   WINDOW_RUNNER     the function that runs the viewer window, and its header; a program without
#                     one yet prints a bare FILE's form text instead of showing it
#   LIBRARIES         the libraries of the window stage (the window with its form host, or the
#                     class library alone); the preview service (--serve) comes with every program
#   DESKTOP_ENTRY, MIME_TYPE  the menu entry and the file type that cmake --install installs
#   THUMBNAILER       the file managers' thumbnailer entry (the program's --thumbnail), installed
#   ICON              the program's icon (scalable), installed under the program's name
# The console library is loupe_<stem>console and the window library loupe_<stem>front, <stem> being
# the name without "loupe"; neither file name may match the plug-in pattern, since they lie beside
# the program too. Installed, they are the programs' private modules, in the folder "loupe" of the
# library folder, where the program looks for them.
function(loupe_add_program name)
  cmake_parse_arguments(P "" "DIALECT;PLUGIN_PREFIX;DESKTOP_ENTRY;MIME_TYPE;THUMBNAILER;ICON"
                        "LIBRARY_INSTALL;WINDOW_RUNNER;LIBRARIES" ${ARGN})
  string(REPLACE "loupe" "" stem "${name}")
  set(front loupe_${stem}front)
  set(console loupe_${stem}console)
  set(LOUPE_PROGRAM ${name})
  set(LOUPE_DIALECT ${P_DIALECT})
  set(LOUPE_PLUGIN_PREFIX ${P_PLUGIN_PREFIX})
  list(GET P_LIBRARY_INSTALL 0 LOUPE_LIBRARY_INSTALL)
  list(GET P_LIBRARY_INSTALL 1 LOUPE_LIBRARY_INSTALL_HEADER)
  if(P_WINDOW_RUNNER)
    list(GET P_WINDOW_RUNNER 0 LOUPE_WINDOW_RUNNER)
    list(GET P_WINDOW_RUNNER 1 header)
    set(LOUPE_WINDOW_RUNNER_INCLUDE "#include \"${header}\"")
    set(LOUPE_HAS_WINDOW true)
  else()
    set(LOUPE_WINDOW_RUNNER nullptr)
    set(LOUPE_WINDOW_RUNNER_INCLUDE "")
    set(LOUPE_HAS_WINDOW false)
  endif()
  set(stages ${PROJECT_SOURCE_DIR}/viewer/stages)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name})
  foreach(stage programfile consolelibrary windowlibrary)
    configure_file(${stages}/${stage}.cpp.in ${generated}/${stage}.cpp @ONLY)
  endforeach()

  add_library(${front} MODULE ${generated}/windowlibrary.cpp)
  loupe_setup_target(${front})
  target_link_libraries(${front} PRIVATE ${P_LIBRARIES} loupe_previewservice loupe_gallery)

  add_library(${console} MODULE ${generated}/consolelibrary.cpp)
  loupe_setup_target(${console})
  target_link_libraries(${console} PRIVATE loupe_console)
  target_compile_definitions(${console} PRIVATE LOUPE_WINDOW_LIBRARY="$<TARGET_FILE_NAME:${front}>")
  add_dependencies(${console} ${front})

  add_executable(${name} ${generated}/programfile.cpp)
  loupe_setup_target(${name})
  target_link_libraries(${name} PRIVATE loupe_launcher)
  target_compile_definitions(${name} PRIVATE LOUPE_CONSOLE_LIBRARY="$<TARGET_FILE_NAME:${console}>")
  add_dependencies(${name} ${console})

  # The shared libraries of the class library are installed with the plug-in SDK (plugins/sdk).
  include(GNUInstallDirs)
  file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  loupe_install_binaries(DESTINATION ${CMAKE_INSTALL_BINDIR} RUNPATH "$ORIGIN/${libdir_from_bindir}"
                         TARGETS ${name})
  loupe_install_binaries(DESTINATION ${CMAKE_INSTALL_LIBDIR}/loupe RUNPATH "$ORIGIN/.." TARGETS ${front} ${console})
  if(P_DESKTOP_ENTRY)
    install(FILES ${P_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
  if(P_MIME_TYPE)
    install(FILES ${P_MIME_TYPE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${name}.xml)
  endif()
  if(P_THUMBNAILER)
    install(FILES ${P_THUMBNAILER} DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers RENAME ${name}.thumbnailer)
  endif()
  if(P_ICON)
    install(FILES ${P_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${name}.svg)
  endif()
endfunction()
