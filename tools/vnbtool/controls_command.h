#pragma once
// vnbtool controls OUT.png
//     a contact sheet of the owner-drawn controls (colour dialog pickers, colour buttons,
//     gradient, marker and offset controls, shape and texture list items) in their states and
//     sizes, drawn by the programs' own painters with the fixed palette. Prints one line per
//     control: NAME X Y WIDTH HEIGHT.

int ControlsCommand(int argc, char** argv);
