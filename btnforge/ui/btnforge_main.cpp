/*
 * Generates the program's entry point, which creates and runs the ButtonApp.
 */
#include "btnforge/ui/button_app.h"

wxIMPLEMENT_APP(btnforge::ButtonApp);
