// SPDX-License-Identifier: MIT

#pragma once

// Runs the GoogleTest cases of a test program that needs Qt: an offscreen QApplication and private
// configuration folders, so that no test depends on the machine's display or user.
int RunQtTests(int argc, char* argv[]);
