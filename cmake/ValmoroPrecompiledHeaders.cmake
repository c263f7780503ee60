# Precompiled headers for every C++ target of the tree with a few sources: the
# standard library headers most files include and the platform's base headers,
# GoogleTest for the test programs, and Qt inside platform/qt. Each target
# parses them once instead of once per source; GoogleTest and the standard
# library are most of what a test file costs to compile.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them, which checks that
# every file includes what it uses.
set(VALMORO_PCH_COMMON
    <algorithm> <array> <atomic> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <string> <string_view> <thread> <utility> <vector>
    [["platform/util/OPath.h"]] [["platform/util/TextHelper.h"]])
set(VALMORO_PCH_TESTS <gtest/gtest.h>)
set(VALMORO_PCH_QT <QApplication> <QImage> <QPainter> <QWidget>)
# A precompiled header costs about as much as compiling two sources.
set(VALMORO_PCH_MIN_SOURCES 4)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without the timestamp the header is the same bytes on every build, as ccache needs.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Every build-system target below `dir`, recursively.
function(valmoro_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    valmoro_collect_targets(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every compiled target of the tree its precompiled headers; called once,
# after every folder is added.
function(valmoro_precompile_headers)
  valmoro_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS VALMORO_PCH_MIN_SOURCES)
      continue()
    endif()
    set(headers ${VALMORO_PCH_COMMON})
    if(target MATCHES "^tests_")
      list(APPEND headers ${VALMORO_PCH_TESTS})
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(source_dir MATCHES "/platform/qt(/|$)")
      list(APPEND headers ${VALMORO_PCH_QT})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()
