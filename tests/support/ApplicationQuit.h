// SPDX-License-Identifier: MIT

#pragma once

// Asks the running application to quit, as the desktop session does when it ends, and runs its
// loop until something quits it.
class ApplicationQuit {
public:
    // What Run answers when the quit was declined and the application's loop went on.
    static constexpr int Declined = 7;
    // What RunLoop answers when nothing quit the loop within a generous time.
    static constexpr int NeverQuit = 8;

    // Runs the application's event loop, asks it to quit from inside and answers the loop's exit
    // code, or Declined once everything the quit set going has run and the loop still runs.
    static int Run();

    // Runs the application's event loop until something in it quits it, and answers its exit code.
    static int RunLoop();
};
