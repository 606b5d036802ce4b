// The main function of benchmarks of windows: the toolkit started (on the display the
// environment names) around the benchmark run.
#pragma once

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  wxEntryStart(argc, argv);
  wxTheApp->CallOnInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  wxEntryCleanup();
  return 0;
}
