/*
 * Makes barsmith::MainApp the application that wxWidgets creates and runs.
 */
#include "barsmith/ui/main_app.h"

wxIMPLEMENT_APP(barsmith::MainApp);
