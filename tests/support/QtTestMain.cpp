// SPDX-License-Identifier: MIT

#include "QtTestRun.h"

// Hands the arguments to RunQtTests and returns its exit status.
int main(int argc, char* argv[])
{
    return RunQtTests(argc, argv);
}
