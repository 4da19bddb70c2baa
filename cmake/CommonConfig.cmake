# SPDX-License-Identifier: MIT
# One place for the settings every target shares: the language standard, warnings, sanitizers.
add_library(vd_common INTERFACE)
target_compile_features(vd_common INTERFACE cxx_std_17)
# Standard C++17 without GNU extensions, named on every compiler command. Extensions are a property
# of each target that no interface library hands on, hence the default for all targets made below.
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(vd_common INTERFACE -Wall -Wextra)

option(SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(SANITIZE)
    target_compile_options(vd_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
    target_link_options(vd_common INTERFACE -fsanitize=address,undefined)
endif()

option(FUZZ "Build the libFuzzer targets (needs clang)" OFF)
