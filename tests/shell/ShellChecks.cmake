# Checks of the shell that run a tool rather than a test executable.

# The host records' byte offsets on a 32-bit build, proved by the header's
# static assertions.
add_test(NAME shell_host_records_32bit
         COMMAND ${CMAKE_CXX_COMPILER} -m32 -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
                 -I${PROJECT_SOURCE_DIR} -include ${PROJECT_SOURCE_DIR}/shell/HostRecords.h
                 -include ${PROJECT_SOURCE_DIR}/shell/CountedText.h -x c++ /dev/null)

# The plug-in exports ShowPlugInWindow and nothing else.
add_test(NAME shell_plugin_exports
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/shell/check_exports.sh $<TARGET_FILE:QuotaScoper>)

if(TARGET test_shell)
  target_compile_definitions(test_shell PRIVATE QS_PLUGIN_PATH="$<TARGET_FILE:QuotaScoper>")
  add_dependencies(test_shell QuotaScoper)
endif()
