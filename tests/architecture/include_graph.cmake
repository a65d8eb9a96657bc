# The include graph of the class library: no include cycle between its modules (a header with its
# source file) nor between its folders (streaming, graphics, widgets, vcl, fmx), and the layers include
# only downwards: the engine no widgets and no VCL or FMX class, the shared folders nothing of a
# dialect, and neither dialect the other; the viewer's command line knows nothing of its window, and
# the shared window nothing of a dialect's classes.
#   cmake -DSOURCE_DIR=<source folder> -P include_graph.cmake
# Fails with the modules or folders involved.

cmake_minimum_required(VERSION 3.25)

set(folders classlib engine plugins support viewer auxwin)
# A folder, then the folders it must not include.
set(forbidden
    "engine/ classlib/widgets/ classlib/vcl/ classlib/fmx/"
    "classlib/widgets/ classlib/vcl/ classlib/fmx/"
    "classlib/graphics/ classlib/vcl/ classlib/fmx/ classlib/widgets/"
    "classlib/streaming/ classlib/graphics/ classlib/widgets/ classlib/vcl/ classlib/fmx/"
    "classlib/vcl/ classlib/fmx/"
    "classlib/fmx/ classlib/vcl/"
    "viewer/cli/ viewer/window/ viewer/vcl/ viewer/fmx/"
    "viewer/window/ classlib/vcl/ classlib/fmx/ viewer/vcl/ viewer/fmx/")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(files)
foreach(folder ${folders})
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()

function(module_of path out)
  string(REGEX REPLACE "\\.[^./]*$" "" m "${path}")
  set(${out} "${m}" PARENT_SCOPE)
endfunction()

# The folders below classlib are checked as wholes too (classlib's own files are the base of all).
function(classlib_folder_of module out)
  if(module MATCHES "^classlib/([^/]+)/")
    set(${out} "classlib/${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(modules)
set(violations)
foreach(f ${files})
  module_of("${f}" m)
  list(APPEND modules "${m}")
endforeach()
list(REMOVE_DUPLICATES modules)

foreach(f ${files})
  module_of("${f}" m)
  string(MAKE_C_IDENTIFIER "${m}" id)
  get_filename_component(dir "${f}" DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS ${SOURCE_DIR}/${included} AND EXISTS ${SOURCE_DIR}/${dir}/${included})
      set(included "${dir}/${included}")
    endif()
    foreach(rule ${forbidden})
      string(REPLACE " " ";" parts "${rule}")
      list(GET parts 0 from)
      list(SUBLIST parts 1 -1 targets)
      string(FIND "${f}" "${from}" at)
      if(at EQUAL 0)
        foreach(target ${targets})
          string(FIND "${included}" "${target}" hit)
          if(hit EQUAL 0)
            list(APPEND violations "${f} includes ${included}")
          endif()
        endforeach()
      endif()
    endforeach()
    module_of("${included}" to)
    if(NOT to STREQUAL m AND to IN_LIST modules)
      list(APPEND edges_${id} "${to}")
      classlib_folder_of("${m}" from_folder)
      classlib_folder_of("${to}" to_folder)
      if(from_folder AND to_folder AND NOT from_folder STREQUAL to_folder)
        string(MAKE_C_IDENTIFIER "${from_folder}" fid)
        list(APPEND folderedges_${fid} "${to_folder}")
        list(APPEND classlib_folders "${from_folder}" "${to_folder}")
      endif()
    endif()
  endforeach()
endforeach()

# Takes away, again and again, the nodes that include nothing left and those that nothing left
# includes; what remains lies on a cycle or between cycles.
function(cyclic_nodes nodes prefix out)
  set(left ${nodes})
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    set(included)
    set(keep)
    foreach(n ${left})
      string(MAKE_C_IDENTIFIER "${n}" id)
      set(out_edges ${${prefix}${id}})
      set(live FALSE)
      foreach(t ${out_edges})
        if(t IN_LIST left)
          set(live TRUE)
          list(APPEND included "${t}")
        endif()
      endforeach()
      if(live)
        list(APPEND keep "${n}")
      else()
        set(changed TRUE)
      endif()
    endforeach()
    set(next)
    foreach(n ${keep})
      if(n IN_LIST included)
        list(APPEND next "${n}")
      else()
        set(changed TRUE)
      endif()
    endforeach()
    set(left ${next})
  endwhile()
  set(${out} ${left} PARENT_SCOPE)
endfunction()

set(classlib_modules ${modules})
list(FILTER classlib_modules INCLUDE REGEX "^classlib/")
cyclic_nodes("${classlib_modules}" edges_ cyclic)
if(cyclic)
  list(JOIN cyclic ", " text)
  list(APPEND violations "include cycle among the modules ${text}")
endif()
list(REMOVE_DUPLICATES classlib_folders)
cyclic_nodes("${classlib_folders}" folderedges_ cyclic_folders)
if(cyclic_folders)
  list(JOIN cyclic_folders ", " text)
  list(APPEND violations "include cycle among the class library's folders ${text}")
endif()

if(violations)
  list(REMOVE_DUPLICATES violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "The include graph breaks its rules:\n  ${text}")
endif()
list(LENGTH classlib_modules count)
message(STATUS "Include graph: ${count} modules of the class library, no cycle, layers kept")
