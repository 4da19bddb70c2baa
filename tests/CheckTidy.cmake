# SPDX-License-Identifier: MIT
# Fails on any finding of clang-tidy (the checks of .clang-tidy) in the product code: every file of
# Audio, Core, Host, Presentation, Program and tools, and main.cpp, that the build compiles, with
# the build's own flags (its compile_commands.json), as many at a time as there are processors.
if(NOT CLANG_TIDY)
    message(FATAL_ERROR "clang-tidy is not installed (TEST_PACKAGES in scripts/packages.sh holds it)")
endif()
set(database ${BINARY_DIR}/compile_commands.json)
if(NOT EXISTS ${database})
    message(FATAL_ERROR "${database} is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS on")
endif()

file(READ ${database} entries)
string(JSON count LENGTH "${entries}")
math(EXPR last "${count} - 1")
set(files)
foreach(index RANGE ${last})
    string(JSON file GET "${entries}" ${index} file)
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    if(relative MATCHES "^(Audio|Core|Host|Presentation|Program|tools)/" OR relative STREQUAL "main.cpp")
        list(APPEND files ${file})
    endif()
endforeach()
list(REMOVE_DUPLICATES files)
list(LENGTH files checked)
if(checked EQUAL 0)
    message(FATAL_ERROR "${database} names no file of the product code")
endif()

# One file per run of clang-tidy keeps every processor busy to the end; the files differ a lot.
# Template bodies are parsed only where something instantiates them, which takes a third off the
# time, Qt's headers being mostly templates; the product's own templates are checked where used,
# and GCC compiles every body anyway.
list(JOIN files "\n" list)
file(WRITE ${BINARY_DIR}/tidy-files.txt "${list}\n")
execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND xargs -d "\n" -n 1 -P ${jobs}
                        ${CLANG_TIDY} -p ${BINARY_DIR} --quiet --warnings-as-errors=*
                        --extra-arg=-fdelayed-template-parsing
                INPUT_FILE ${BINARY_DIR}/tidy-files.txt
                OUTPUT_VARIABLE findings ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # clang-tidy counts the warnings it hid in Qt's headers on every file; they say nothing here.
    string(REGEX REPLACE "[0-9]+ warnings?( and [0-9]+ errors?)? generated\\.\n" "" errors "${errors}")
    message(FATAL_ERROR "clang-tidy finds these in the product code (.clang-tidy says why each check runs):\n"
                        "${findings}${errors}")
endif()
message(STATUS "clang-tidy finds nothing in ${checked} files")
