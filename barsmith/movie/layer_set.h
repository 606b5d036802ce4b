// The image layers of a button or of the bar: 100 record slots, of which 0 .. lnum-1 are in
// use, and the current layer. The tab strip that shows the layers belongs to the window that
// shows them; the set is plain data and is copied whole with its project.
#pragma once

#include <cstdint>
#include <string_view>

#include "barsmith/movie/layer_record.h"

namespace barsmith {

inline constexpr int kMaxLayers = 100;

struct LayerSet {
  LayerRecord records[kMaxLayers] = {};
  int32_t lcur = -1;  // index of the current layer; -1 = none
  int32_t lnum = 0;   // number of layers in use

  // Record n, checked against 0 <= n < lnum. After Retry of a failed check the result is a
  // scratch record: nothing outside the slots in use is read or written through it.
  LayerRecord* GetLayer(int n);
  const LayerRecord* GetLayer(int n) const;
  int GetCur() const { return lcur; }
  // The current record, checked like GetLayer.
  LayerRecord* GetCurLayer();
  const LayerRecord* GetCurLayer() const;

  // Appends a layer named `name` (at most 11 bytes kept) and makes it current; returns its
  // index. An empty set, or one without a current layer, gets a fresh layer (bar layers with
  // the fill colours the other way round); otherwise the current layer is copied. A set of 99
  // or more layers is reported ("lnum<99"); when all 100 slots are used nothing is added and
  // the result is -1.
  int AddLayer(std::string_view name, bool bar);
  // Takes over the layers of `other`; the first becomes current.
  void CopyLayers(const LayerSet& other);
  // Removes every layer.
  void Clear();

  friend bool operator==(const LayerSet&, const LayerSet&) = default;
};

// Copies `name` into a record's name field, cut to 11 bytes and NUL-padded.
void SetLayerName(LayerRecord& record, std::string_view name);
// The record's name up to its NUL (at most 12 bytes even when the NUL is missing).
std::string_view LayerName(const LayerRecord& record);

}  // namespace barsmith
