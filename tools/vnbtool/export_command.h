#pragma once

// vnbtool export IN.vnb OUT.EXT [--png-bits 8|24|32] [--gif-colours 256|128|64|32] [--dither 0|1]
//                               [--transparent 0|1] [--jpeg-quality Q] [--draft]
// vnbtool batch IN.vnb FOLDER gif|png|bmp
// Both return the exit code: 0, 1 after printing the message the program would show, 2 on a
// usage error. argv[0] is the subcommand.
int RunExportCommand(int argc, char** argv);
int RunBatchCommand(int argc, char** argv);
