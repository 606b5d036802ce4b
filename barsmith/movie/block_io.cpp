#include "barsmith/movie/block_io.h"

#include <cstring>
#include <vector>

namespace barsmith {

namespace {

// Every field of each record in file order, handed to `f` as an int32_t, a float or a char
// array. One list per record serves writing and reading.
template <class R, class F>
void Fields(R& r, F&& f) {
  using T = std::remove_const_t<R>;
  if constexpr (std::is_same_v<T, LayerRecord>) {
    f(r.name);
    for (const auto m : {&T::sx, &T::sy, &T::dy, &T::type, &T::nc1, &T::nc2, &T::nsc, &T::ac1,
                         &T::ac2, &T::asc, &T::grot, &T::gscl, &T::stroke, &T::swidth, &T::ftype,
                         &T::fblur, &T::fstrn, &T::fangle, &T::fdist, &T::fnc, &T::fci, &T::inner,
                         &T::ko, &T::ontop})
      f(r.*m);
  } else if constexpr (std::is_same_v<T, ButtonBlock>) {
    for (const auto m : {&T::oval, &T::radius, &T::ta, &T::tb, &T::tc, &T::td}) f(r.*m);
    for (const auto m : {&T::fclr1, &T::fclr2, &T::bclr}) {
      f((r.*m).h);
      f((r.*m).s);
      f((r.*m).l);
    }
    f(r.iw);
    f(r.ih);
  } else if constexpr (std::is_same_v<T, EffectBlock>) {
    for (const auto m : {&T::fps, &T::nover, &T::nout, &T::btr, &T::btrt}) f(r.*m);
    f(r.btrv);
    f(r.scl);
    f(r.sclt);
    f(r.sclv);
    f(r.pos);
    f(r.post);
    f(r.posv);
  } else if constexpr (std::is_same_v<T, BarBlock>) {
    for (const auto m : {&T::lm, &T::tm, &T::rm, &T::bm, &T::bsp, &T::horiz}) f(r.*m);
    for (auto& v : r.reserved) f(v);
  } else if constexpr (std::is_same_v<T, TextBlock>) {
    for (const auto m : {&T::reserved0, &T::style, &T::size, &T::nclr, &T::iclr}) f(r.*m);
    f(r.fnt);
    for (const auto m : {&T::shad, &T::angle, &T::dist, &T::strn}) f(r.*m);
    for (auto& v : r.reserved) f(v);
  }
}

struct Writer {
  wg::ArchiveWriter& w;
  void operator()(int32_t v) const { w.I32(v); }
  void operator()(float v) const { w.F32(v); }
  template <size_t N>
  void operator()(const char (&s)[N]) const {
    w.Bytes(s, N);
  }
};

struct Reader {
  wg::ArchiveReader& r;
  void operator()(int32_t& v) const { v = r.I32(); }
  void operator()(float& v) const { v = r.F32(); }
  template <size_t N>
  void operator()(char (&s)[N]) const {
    r.Bytes(s, N);
  }
};

template <class R>
void Write(wg::ArchiveWriter& w, const R& rec) {
  Fields(rec, Writer{w});
}

// The stored prefix goes over the record's own bytes, which are then read back field by field.
template <class R>
void ReadPrefix(wg::ArchiveReader& r, R& rec, size_t size) {
  if (size > sizeof(R)) size = sizeof(R);
  wg::ArchiveWriter image;
  Write(image, rec);
  std::vector<uint8_t> bytes = image.Take();
  r.Bytes(bytes.data(), size);
  wg::ArchiveReader back(bytes);
  Fields(rec, Reader{back});
}

}  // namespace

void WriteRecord(wg::ArchiveWriter& w, const LayerRecord& r) { Write(w, r); }
void WriteRecord(wg::ArchiveWriter& w, const ButtonBlock& b) { Write(w, b); }
void WriteRecord(wg::ArchiveWriter& w, const EffectBlock& e) { Write(w, e); }
void WriteRecord(wg::ArchiveWriter& w, const BarBlock& b) { Write(w, b); }
void WriteRecord(wg::ArchiveWriter& w, const TextBlock& t) { Write(w, t); }

void ReadRecordPrefix(wg::ArchiveReader& r, LayerRecord& rec, size_t size) { ReadPrefix(r, rec, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, ButtonBlock& b, size_t size) { ReadPrefix(r, b, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, EffectBlock& e, size_t size) { ReadPrefix(r, e, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, BarBlock& b, size_t size) { ReadPrefix(r, b, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, TextBlock& t, size_t size) { ReadPrefix(r, t, size); }

}  // namespace barsmith
