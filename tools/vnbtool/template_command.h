#pragma once

// vnbtool template IN.vnb FOLDER [--draft]: writes the 21 variants of the document into FOLDER
// (made when missing) exactly as Save As Template does; --draft renders them as the Increased
// Size view does. Messages go to stderr; exit 1 when there was any.
int RunTemplateCommand(int argc, char** argv);
