# SimpleIni is header-only for our use (its pkg-config file drags in ICU we do not need).
find_path(SimpleIni_INCLUDE_DIR SimpleIni.h)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(SimpleIni REQUIRED_VARS SimpleIni_INCLUDE_DIR)
if(SimpleIni_FOUND AND NOT TARGET SimpleIni::SimpleIni)
  add_library(SimpleIni::SimpleIni INTERFACE IMPORTED)
  set_target_properties(SimpleIni::SimpleIni PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SimpleIni_INCLUDE_DIR}
                        # Values are UTF-8 bytes passed through as they are; no converter library needed.
                        INTERFACE_COMPILE_DEFINITIONS SI_NO_CONVERSION)
endif()
