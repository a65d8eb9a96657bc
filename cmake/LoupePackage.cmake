# Debian packages of the build (cpack -G DEB in the build folder):
#   loupe      both programs, loupehost, the bundled plug-ins, the class library's shared libraries,
#              menu entries, icons, file types and the thumbnailer
#   loupe-dev  the plug-in SDK: headers, the CMake package and the libraries' link names
# Every install() without a component of its own belongs to loupe (CMAKE_INSTALL_DEFAULT_COMPONENT_NAME).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loupe)
set(CPACK_PACKAGE_VENDOR "quillbyte")
set(CPACK_PACKAGE_CONTACT "quillbyte <loupe@quillbyte.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL loupe loupe-dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs find the class library's libraries through their own RUNPATH, not the system's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# The class library's shared libraries are public (plug-ins link them): a shlibs file and the
# ldconfig trigger come with them.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_LOUPE_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/desktop/debian/triggers)
set(CPACK_DEBIAN_LOUPE_PACKAGE_NAME loupe)
# Qt's own dialogs in German, without which they speak English; Qt's readers of WebP and more, without
# which an animated image of those formats shows nothing.
set(CPACK_DEBIAN_LOUPE_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-image-formats-plugins")
set(CPACK_DEBIAN_LOUPE_DESCRIPTION
    "Delphi form viewer: VCL and FireMonkey forms as live, clickable forms
vclloupe and fmxloupe open Delphi form files (.dfm, .fmx; text or binary)
without Delphi and show them as live forms; a click on a control lists the
event handlers the form assigns and opens the unit at the chosen one.
Includes the bundled plug-ins, menu entries, file types and a thumbnailer
for file managers.")
set(CPACK_DEBIAN_LOUPE-DEV_PACKAGE_NAME loupe-dev)
set(CPACK_DEBIAN_LOUPE-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LOUPE-DEV_PACKAGE_DEPENDS "loupe (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_LOUPE-DEV_DESCRIPTION
    "plug-in SDK for the Delphi form viewers vclloupe and fmxloupe
Headers of the viewers' class library and plug-in interface and a CMake
package, find_package(LoupePluginSDK), for libraries that supply controls
to vclloupe and fmxloupe.")
# Debian wants a copyright file and a changelog in each package's documentation folder.
include(GNUInstallDirs)
find_program(LOUPE_GZIP gzip REQUIRED)
set(changelog ${CMAKE_BINARY_DIR}/debian/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/debian)
execute_process(COMMAND ${LOUPE_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/desktop/debian/changelog
                OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
foreach(package loupe loupe-dev)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/debian/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${package})
endforeach()
include(CPack)
