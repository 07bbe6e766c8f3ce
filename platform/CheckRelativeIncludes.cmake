# Fails when a file of a platform layer includes by a path that climbs out of
# its folder ("../"), which would reach a layer past the include roots.
# Run with: cmake -DFILES=<list> -DSTAMP=<file> -P CheckRelativeIncludes.cmake
set(faults "")
foreach(path IN LISTS FILES)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  foreach(line IN LISTS lines)
    string(APPEND faults "\n  ${path}: ${line}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes in the platform are written from the project root, "
                      "never with \"../\":${faults}")
endif()
file(TOUCH "${STAMP}")
