#pragma once
// Subcommands of vnbtool that live in files of their own. Each takes the arguments after the
// subcommand's name and returns the exit code.

int ComposeCommand(int argc, char** argv);
