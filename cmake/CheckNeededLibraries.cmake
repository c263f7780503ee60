# cmake -DFILES=<file>[;<file>...] -P CheckNeededLibraries.cmake
# None of the files names a platform library, libcurl, libcanberra or ALSA
# among the libraries the loader must open with it: the program holds the
# platform itself, a plug-in uses the program's, and the others are opened
# when first used.
find_program(readelf readelf REQUIRED)
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${readelf} --dynamic "${file}" RESULT_VARIABLE result OUTPUT_VARIABLE dynamic)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf --dynamic ${file} failed")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[(libvalmoro_|libcurl|libcanberra|libasound)[^]]*\\]" needed "${dynamic}")
  if(needed)
    message(FATAL_ERROR "${file} needs ${needed}")
  endif()
endforeach()
