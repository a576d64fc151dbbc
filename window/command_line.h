// SPDX-License-Identifier: MIT
#pragma once

// --help and --version are answered before Qt opens a display, from any
// terminal, and end the program with status 0. Every other option is Qt's
// as it always was (-platform, -display...); one Qt does not know is
// ignored. Returns where neither is asked for.
void answerHelpOrVersion(int argc, char *argv[]);
