// Writes navbar project files (.sbp, version 0x103) for the player tests, field by field from
// the published layout, independently of the program's own writer.

const LAYER_FIELDS = ['sx', 'sy', 'dy', 'type', 'nc1', 'nc2', 'nsc', 'ac1', 'ac2', 'asc', 'grot', 'gscl', 'stroke',
  'swidth', 'ftype', 'fblur', 'fstrn', 'fangle', 'fdist', 'fnc', 'fci', 'inner', 'ko', 'ontop'];

// A layer as a fresh one of the program is, with `fields` over it.
export function layer(name, fields = {}) {
  return { name, sx: 100, sy: 100, nsc: 2, asc: 50, grot: 90, gscl: 100, swidth: 10, ...fields };
}

// The default project of the program ("New Project"), to be changed by the tests.
export function defaultProject() {
  return {
    button: { oval: 0, radius: 100, ta: 1, tb: 1, tc: 1, td: 1,
      fclr1: [140, 240, 115], fclr2: [160, 240, 100], bclr: [160, 240, 240], iw: 120, ih: 30 },
    buttonLayers: [layer('LID0', { nc1: 1, nc2: 2 })],
    buttonCur: 0,
    barLayers: [layer('LID0', { nc1: 2, nc2: 1 })],
    barCur: 0,
    bar: { lm: 10, tm: 10, rm: 10, bm: 10, bsp: 5, horiz: 0 },
    text: { style: 2, size: 8, nclr: 0, iclr: 0, fnt: 'Arial', shad: 0, angle: 45, dist: 30, strn: 100 },
    captions: 'Your Text',
    links: 'https://example.com',
    effect: { fps: 25, nover: 10, nout: 5, btr: 0, btrt: 0, btrv: '', scl: 0, sclt: 0, sclv: '', pos: 0, post: 0, posv: '' },
  };
}

class Out {
  constructor() { this.parts = []; }
  i32(v) { const b = Buffer.alloc(4); b.writeInt32LE(v); this.parts.push(b); }
  u16(v) { const b = Buffer.alloc(2); b.writeUInt16LE(v); this.parts.push(b); }
  f32(v) { const b = Buffer.alloc(4); b.writeFloatLE(v); this.parts.push(b); }
  text(s, size) { const b = Buffer.alloc(size); Buffer.from(s, 'utf8').copy(b, 0, 0, size - 1); this.parts.push(b); }
  str(s) {
    const b = Buffer.from(s, 'utf8');
    if (b.length < 255) this.parts.push(Buffer.from([b.length]));
    else if (b.length < 0xFFFE) { this.parts.push(Buffer.from([0xFF])); this.u16(b.length); }
    else { this.parts.push(Buffer.from([0xFF, 0xFF, 0xFF])); this.i32(b.length); }
    this.parts.push(b);
  }
  layer(l) {
    this.text(l.name, 12);
    for (const f of LAYER_FIELDS) this.i32(l[f] ?? 0);
  }
  bytes() { return Buffer.concat(this.parts); }
}

export function serialiseProject(p) {
  const o = new Out();
  o.u16(0x9837);
  o.u16(0x0103);
  o.i32(p.buttonLayers.length);
  o.i32(p.buttonCur);
  o.i32(68);
  const b = p.button;
  for (const k of ['oval', 'radius', 'ta', 'tb', 'tc', 'td']) o.i32(b[k]);
  for (const c of [b.fclr1, b.fclr2, b.bclr]) for (const v of c) o.f32(v);
  o.i32(b.iw);
  o.i32(b.ih);
  o.i32(108);
  for (const l of p.buttonLayers) o.layer(l);
  o.i32(p.barLayers.length);
  o.i32(p.barCur);
  o.i32(64);
  for (const k of ['lm', 'tm', 'rm', 'bm', 'bsp', 'horiz']) o.i32(p.bar[k]);
  for (let i = 0; i < 10; ++i) o.i32(0);
  o.i32(108);
  for (const l of p.barLayers) o.layer(l);
  o.i32(108);
  const t = p.text;
  o.i32(1);
  for (const k of ['style', 'size', 'nclr', 'iclr']) o.i32(t[k]);
  o.text(t.fnt, 32);
  for (const k of ['shad', 'angle', 'dist', 'strn']) o.i32(t[k]);
  for (let i = 0; i < 10; ++i) o.i32(0);
  o.str(p.captions);
  o.str(p.links);
  o.i32(480);
  const e = p.effect;
  for (const k of ['fps', 'nover', 'nout', 'btr', 'btrt']) o.i32(e[k]);
  o.text(e.btrv, 204);
  o.i32(e.scl);
  o.i32(e.sclt);
  o.text(e.sclv, 100);
  o.i32(e.pos);
  o.i32(e.post);
  o.text(e.posv, 140);
  return o.bytes();
}
