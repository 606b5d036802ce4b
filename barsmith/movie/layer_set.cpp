/*
 * Manages layers in a fixed array, with lnum counting the used slots and lcur picking the current
 * one. Lookups pass a reported check and a capacity test, and fall back to one shared scratch
 * record. AddLayer fills the slot after the last, from the current record or a fresh one, and
 * moves lcur there.
 */
#include "barsmith/movie/layer_set.h"

#include <cstring>

#include "barsmith/movie/call_trace.h"

namespace barsmith {

namespace {

// What GetLayer gives after Retry of a failed index check: a zeroed record that nothing else
// uses, cleared on every such call.
LayerRecord& Scratch() {
  static LayerRecord scratch;
  scratch = LayerRecord{};
  return scratch;
}

}  // namespace

void SetLayerName(LayerRecord& record, std::string_view name) {
  std::memset(record.name, 0, sizeof record.name);
  // At most 11 bytes are copied, so the last byte stays NUL from the memset.
  const size_t n = name.size() < sizeof record.name - 1 ? name.size() : sizeof record.name - 1;
  std::memcpy(record.name, name.data(), n);
}

std::string_view LayerName(const LayerRecord& record) {
  return {record.name, strnlen(record.name, sizeof record.name)};
}

LayerRecord* LayerSet::GetLayer(int n) {
  // The capacity test is separate because lnum is a public field: with lnum 5000, index 200 passes
  // the check but lies outside the array.
  if (!CHECKED("n>=0&&n<lnum", n >= 0 && n < lnum) || n >= kMaxLayers) return &Scratch();
  return &records[n];
}

const LayerRecord* LayerSet::GetLayer(int n) const { return const_cast<LayerSet*>(this)->GetLayer(n); }

LayerRecord* LayerSet::GetCurLayer() {
  if (!CHECKED("lcur>=0&&lcur<lnum", lcur >= 0 && lcur < lnum) || lcur >= kMaxLayers) return &Scratch();
  return &records[lcur];
}

const LayerRecord* LayerSet::GetCurLayer() const { return const_cast<LayerSet*>(this)->GetCurLayer(); }

int LayerSet::AddLayer(std::string_view name, bool bar) {
  // The check only reports: a set of 99 still gets its last layer in slot 99.
  CHECKED("lnum<99", lnum < 99);
  if (lnum < 0) lnum = 0;
  if (lnum >= kMaxLayers) return -1;
  LayerRecord& r = records[lnum];
  if (lnum < 1 || lcur < 0 || lcur >= lnum) {
    r = NewLayerRecord(bar);
  } else {
    r = records[lcur];
  }
  // The name is set after the copy, which brought the source layer's name along.
  SetLayerName(r, name);
  lcur = lnum;
  ++lnum;
  return lcur;
}

void LayerSet::CopyLayers(const LayerSet& other) {
  lcur = 0;
  lnum = other.lnum < 0 ? 0 : (other.lnum > kMaxLayers ? kMaxLayers : other.lnum);
  for (int i = 0; i < lnum; ++i) records[i] = other.records[i];
}

void LayerSet::Clear() {
  for (auto& r : records) r = LayerRecord{};
  lcur = -1;
  lnum = 0;
}

}  // namespace barsmith
