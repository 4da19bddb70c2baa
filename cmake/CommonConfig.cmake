# SPDX-License-Identifier: MIT
# One place for the settings every target shares: the language standard, warnings, sanitizers.

# The warnings, for every target of ours, even one that takes none of the other settings.
add_library(vd_warnings INTERFACE)
target_compile_options(vd_warnings INTERFACE -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor
                                             -Woverloaded-virtual -Wshadow)
# ./test turns it on, so that a warning fails the tests' (and CI's) build.
option(WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
if(WARNINGS_AS_ERRORS)
    target_compile_options(vd_warnings INTERFACE -Werror)
endif()

add_library(vd_common INTERFACE)
target_compile_features(vd_common INTERFACE cxx_std_17)
# Standard C++17 without GNU extensions, named on every compiler command. Extensions are a property
# of each target that no interface library hands on, hence the default for all targets made below.
set(CMAKE_CXX_EXTENSIONS OFF)
target_link_libraries(vd_common INTERFACE vd_warnings)
# Every conversion between bytes and text is written out, with the encoding it means.
target_compile_definitions(vd_common INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
                                               QT_NO_URL_CAST_FROM_STRING)

option(SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(SANITIZE)
    target_compile_options(vd_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
    target_link_options(vd_common INTERFACE -fsanitize=address,undefined)
endif()

option(FUZZ "Build the libFuzzer targets (needs clang)" OFF)
