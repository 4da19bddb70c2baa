# SPDX-License-Identifier: MIT
# Fails when a C++ source or header of the project is not laid out as .clang-format says, naming
# each such file and its first line that differs; scripts/format mends them. The files are the ones
# git tracks; outside a git checkout (or in a copy that git does not track), those the source folder
# holds.
find_program(clang_format NAMES clang-format clang-format-14)
if(NOT clang_format)
    message(FATAL_ERROR "clang-format was not found; install it with: apt-get install clang-format")
endif()

execute_process(COMMAND git ls-files -- "*.cpp" "*.h" WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE tracked RESULT_VARIABLE status ERROR_QUIET)
if(status EQUAL 0 AND NOT tracked STREQUAL "")
    string(REPLACE "\n" ";" files "${tracked}")
else()
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
    list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.git|bench/work)/")
endif()

set(checked)
foreach(file IN LISTS files)
    if(NOT file STREQUAL "" AND EXISTS ${SOURCE_DIR}/${file} AND NOT IS_SYMLINK ${SOURCE_DIR}/${file})
        list(APPEND checked ${file})
    endif()
endforeach()
if(NOT checked)
    message(FATAL_ERROR "No C++ files found under ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${clang_format} --dry-run --Werror --style=file ${checked}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE report OUTPUT_QUIET)
if(status EQUAL 0)
    return()
endif()

# Each difference is reported as "file:line:column: error: code should be clang-formatted".
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" places "${report}")
set(seen)
set(unformatted)
foreach(place IN LISTS places)
    string(REGEX REPLACE ":([0-9]+):[0-9]+: error: .*" ";\\1" parts "${place}")
    list(GET parts 0 file)
    list(GET parts 1 line)
    list(FIND seen ${file} index)
    if(index EQUAL -1)
        list(APPEND seen ${file})
        list(APPEND unformatted "${file} (line ${line})")
    endif()
endforeach()
if(NOT unformatted)
    message(FATAL_ERROR "clang-format failed:\n${report}")
endif()
list(JOIN unformatted "\n  " text)
message(FATAL_ERROR "Files not laid out as .clang-format says (scripts/format formats them):\n  ${text}")
