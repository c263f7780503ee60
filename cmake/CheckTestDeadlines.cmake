# cmake -DBUILD_DIR=<build folder> -P CheckTestDeadlines.cmake
# Every test CTest knows in the build has a deadline (TIMEOUT): a test that
# hangs fails in bounded time instead of holding the whole run.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1 --test-dir "${BUILD_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE listing)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed")
endif()
string(JSON count LENGTH "${listing}" tests)
set(missing "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${index} properties)
    # A test program not built yet stands in as a placeholder of its own.
    if(NOT properties MATCHES "\"TIMEOUT\"" AND NOT name MATCHES "_NOT_BUILT$")
      list(APPEND missing "${name}")
    endif()
  endforeach()
endif()
if(missing)
  message(FATAL_ERROR "tests without a deadline (TIMEOUT): ${missing}")
endif()
