#pragma once
// vnbtool windows
//     prints each up-down of the tool windows, one a line, from the windows' own tables:
//     WINDOW UPDOWN EDIT LO HI SHOWN_ABOVE EDIT_NAME
//     WINDOW is the window's class name (accessible ids "WINDOW/ID"), UPDOWN and EDIT the control
//     ids, LO..HI the up-down's range, SHOWN_ABOVE what the edit shows above the stored number
//     (the Image size), EDIT_NAME the edit's accessible name (it may hold spaces).

int WindowsCommand(int argc, char** argv);
