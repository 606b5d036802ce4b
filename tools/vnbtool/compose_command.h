#pragma once
// vnbtool subcommand that composes the rendered button with its text layer:
//   compose FILE.vnb OUT.png [--unpremultiply] [--draft]
//   compose --labels FILE.vnb DIR [--unpremultiply] [--draft]
// Takes the arguments after the subcommand's name and returns the exit code.

int ComposeCommand(int argc, char** argv);
