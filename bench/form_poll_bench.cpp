// The navbar forms' builder: building a form's controls from its table, rebinding it to
// another record, and a poll that finds no change, over a port without windows (the model's
// own cost; the toolkit's calls are the port's).
#include <benchmark/benchmark.h>

#include "barsmith/app/fake_form_port.h"
#include "barsmith/app/pro_form.h"
#include "barsmith/movie/record_fields.h"

namespace {

using namespace barsmith;

constexpr const char* kItems[] = {"None", "Solid", "Linear Gradient", "Foreground #1", "Foreground #2", ""};

// A page the size of the largest form: 40 controls of every bound kind over a layer record.
std::vector<FormRow> LargePage() {
  std::vector<FormRow> rows;
  const char* ints[] = {"sx", "sy", "dy", "type", "nc1", "nc2", "nsc", "ac1", "ac2", "asc", "grot", "gscl",
                        "stroke", "swidth", "ftype", "fblur", "fstrn", "fangle", "fdist", "fnc"};
  rows.push_back({.kind = RowKind::Header, .label = "Layer"});
  for (int i = 0; i < 20; ++i) {
    if (i % 2 == 0) rows.push_back({.kind = RowKind::NextRow, .width = 1});
    const RowKind kind = i % 4 == 0 ? RowKind::Combo : i % 4 == 1 ? RowKind::Slider : i % 4 == 2 ? RowKind::NumberEdit : RowKind::Check;
    rows.push_back({.kind = kind, .key = ints[i], .label = "Label: ", .width = 80, .field = ints[i], .items = kItems});
  }
  rows.push_back({.kind = RowKind::NextRow, .width = 1});
  rows.push_back({.kind = RowKind::Edit, .key = "name", .width = 60, .field = "name"});
  return rows;
}

void BM_BuildLargestForm(benchmark::State& state) {
  const std::vector<FormRow> rows = LargePage();
  LayerRecord record = NewLayerRecord(false);
  for (auto _ : state) {
    FakeFormPort port;
    ProForm form("BtnForm", rows);
    form.SetObject(&record, LayerRecordFields());
    form.Create(port);
    benchmark::DoNotOptimize(form.Descriptors().data());
  }
}
BENCHMARK(BM_BuildLargestForm)->Unit(benchmark::kMicrosecond);

void BM_RebindAndPollWithoutChange(benchmark::State& state) {
  const std::vector<FormRow> rows = LargePage();
  LayerRecord a = NewLayerRecord(false), b = NewLayerRecord(false);
  FakeFormPort port;
  ProForm form("BtnForm", rows);
  form.SetObject(&a, LayerRecordFields());
  form.Create(port);
  form.Poll();
  form.SetObject(&b, LayerRecordFields());
  form.Refresh(1);
  form.Poll();
  for (auto _ : state) benchmark::DoNotOptimize(form.Poll());
}
BENCHMARK(BM_RebindAndPollWithoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
