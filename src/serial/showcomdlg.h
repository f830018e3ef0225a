#pragma once

// Runs the serial-port dialog modally with the title "COM INFO", its current
// port selected. Does nothing when no dialog exists.
void showcomdlg();
