// Plays the navbar program's movies in a real player: Ruffle inside Debian's headless Chromium,
// served from 127.0.0.1. Projects are written here, built into movies by `sbptool movie`, then
// looked at: colours at the cell centres, the mouse-over animation, links, layout and filters.
// Any error Ruffle reports on the console fails the test. Screenshots go to
// $WG_BIN_DIR/../player_shots/.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PATIENCE_MS, hex, near, openPlayer, packRgb } from './harness.mjs';
import { defaultProject, layer, serialiseProject } from './sbp_writer.mjs';

const SBPTOOL = path.join(process.env.WG_BIN_DIR, 'sbptool');
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'player-'));

const FG1 = packRgb([140, 240, 115]);
const FG2 = packRgb([160, 240, 100]);

// --- movies ------------------------------------------------------------------------------

function buildMovie(name, project, extra = []) {
  const sbp = path.join(WORK, name + '.sbp');
  const swf = path.join(WORK, name + '.swf');
  fs.writeFileSync(sbp, serialiseProject(project));
  const out = execFileSync(SBPTOOL, ['movie', sbp, swf, ...extra], { encoding: 'utf8' });
  const keys = Object.fromEntries(out.trim().split('\n').map((l) => l.split(' ')).map(([k, v]) => [k, Number(v)]));
  return { url: '/movies/' + name + '.swf', keys };
}

// --- player ------------------------------------------------------------------------------

const player = await openPlayer({ '/movies/': WORK }, path.join(WORK, 'profile'));
const { page, check, followed } = player;
const ORIGIN = player.origin;
const play = (movie, w, h, label) => player.play(movie.url, w, h, label);
const shot = (name, w, h) => player.shot(name, w, h);

// Screenshots until the pixel (x, y) shows `want` or the budget runs out; the colours seen on
// the way show the animation's steps.
async function waitForColour(name, w, h, x, y, want, budget) {
  const t0 = Date.now();
  const seen = [];
  for (;;) {
    const img = await shot(name, w, h);
    const c = img.at(x, y);
    if (seen[seen.length - 1] !== hex(c)) seen.push(hex(c));
    const ms = Date.now() - t0;
    if (near(c, want)) return { ok: true, ms, seen, img };
    if (ms > budget) return { ok: false, ms, seen, img };
    await page.waitForTimeout(30);
  }
}

await player.run('player test', WORK, async () => {
  // 1. The default project: a white stage with the caption on it.
  {
    const p = defaultProject();
    const m = buildMovie('default', p);
    check(m.keys.nbsx === 140 && m.keys.nbsy === 50, `default: bar 140x50 (${m.keys.nbsx}x${m.keys.nbsy})`);
    const done = await play(m, 140, 50, 'default');
    const img = await shot('default', 140, 50);
    let dark = 0;
    for (let y = 15; y < 35; ++y) for (let x = 30; x < 110; ++x) dark += img.at(x, y)[0] < 100 ? 1 : 0;
    check(dark > 30, `default: the caption is drawn at the centre (${dark} dark pixels)`);
    check(near(img.at(3, 3), [255, 255, 255]) && near(img.at(136, 46), [255, 255, 255]), 'default: white background');
    done();
  }

  // 2. A filled reference project: layer colours, hover, leave and links.
  const ref = defaultProject();
  ref.buttonLayers = [layer('LID0', { type: 1, nc1: 2, stroke: 0 }), layer('MOVER', { type: 1, nc1: 3, stroke: 0 })];
  ref.buttonCur = 0;
  ref.barLayers = [layer('BAR', { type: 1, nc1: 0, stroke: 0 })];
  ref.text.nclr = 1;
  ref.text.iclr = 100;
  ref.effect.btr = 1;
  ref.effect.btrv = '0 100';
  ref.captions = 'Home\r\nNews\r\nContact';
  ref.links = `${ORIGIN}/link/one\r\n${ORIGIN}/link/two`;
  ref.bar.horiz = 1;
  {
    const m = buildMovie('reference', ref);
    check(m.keys.nbsx === 390 && m.keys.nbsy === 50 && m.keys.keyfr1 === 2, `reference: bar 390x50, 2 key values`);
    const done = await play(m, 390, 50, 'reference');
    const idle = await shot('reference-idle', 390, 50);
    const centres = [70, 195, 320];
    for (const cx of centres) {
      const c = idle.at(cx - 45, 25);
      check(near(c, FG1), `reference: cell at ${cx} shows Foreground #1 ${hex(FG1)} (${hex(c)})`);
    }
    check(near(idle.at(3, 3), [0, 0, 0]) && near(idle.at(132, 25), [0, 0, 0]), 'reference: the bar layer is black in the margin and the gaps');

    // Hover: the roll-over runs nover frames at fps; poll so a slow machine only takes longer.
    await page.mouse.move(195, 25);
    const over = await waitForColour('reference-over', 390, 50, 150, 25, FG2, PATIENCE_MS);
    check(over.ok, `reference: hovering plays to the MOVER colour ${hex(FG2)} in ${over.ms} ms ` +
      `(nover/fps = 400 ms; seen ${over.seen.join(' ')})`);
    check(near(over.img.at(25, 25), FG1) && near(over.img.at(275, 25), FG1), 'reference: the other cells stay idle');

    await page.mouse.move(600, 300);
    const out = await waitForColour('reference-out', 390, 50, 150, 25, FG1, PATIENCE_MS);
    check(out.ok, `reference: leaving plays back in ${out.ms} ms (nout/fps = 200 ms; seen ${out.seen.join(' ')})`);

    for (const [x, want] of [[70, '/link/one'], [195, '/link/two'], [320, '/link/one']]) {
      followed.length = 0;
      await page.mouse.click(x, 25);
      const t0 = Date.now();
      while (followed.length === 0 && Date.now() - t0 < PATIENCE_MS) await page.waitForTimeout(50);
      check(followed[0] === want, `reference: a press on the cell at ${x} follows ${want} (${followed.join(',')})`);
      await page.mouse.move(600, 300);
      await page.waitForTimeout(300);
    }
    done();
  }

  // 3. The same bar vertical.
  {
    const p = structuredClone(ref);
    p.bar.horiz = 0;
    const m = buildMovie('vertical', p);
    check(m.keys.nbsx === 140 && m.keys.nbsy === 120, `vertical: bar 140x120 (${m.keys.nbsx}x${m.keys.nbsy})`);
    const done = await play(m, 140, 120, 'vertical');
    const img = await shot('vertical', 140, 120);
    for (const cy of [25, 60, 95]) check(near(img.at(25, cy), FG1), `vertical: a cell centred at y ${cy} (${hex(img.at(25, cy))})`);
    check(near(img.at(25, 42), [0, 0, 0]) && near(img.at(70, 115), [0, 0, 0]), 'vertical: bar between and below the cells');
    done();
  }

  // 4. Filters change the picture: a plain layer, then with a drop shadow, a glow and a bevel.
  {
    const base = defaultProject();
    base.buttonLayers = [layer('LID0', { type: 1, nc1: 2, sx: 60, sy: 60, stroke: 0 })];
    base.captions = 'F';
    const pictures = {};
    for (const [name, ftype, fields] of [['plain', 0, {}], ['shadow', 1, { fdist: 60 }], ['glow', 3, { fnc: 3, fci: 50 }],
      ['bevel', 4, { fnc: 2, fci: 60, fdist: 40 }]]) {
      const p = structuredClone(base);
      Object.assign(p.buttonLayers[0], { ftype, fblur: 30, fstrn: 100, fangle: 45, ...fields });
      const m = buildMovie('filter-' + name, p, ['--kind', '1', '--size', '200x80']);
      const done = await play(m, 200, 80, 'filter ' + name);
      pictures[name] = await shot('filter-' + name, 200, 80);
      done();
    }
    check(player.renderer().includes('wgpu-webgl'), `filters: Ruffle draws with wgpu-webgl (${player.renderer()})`);
    for (const name of ['shadow', 'glow', 'bevel']) {
      let changed = 0;
      for (let y = 0; y < 80; ++y) {
        for (let x = 0; x < 200; ++x) changed += near(pictures[name].at(x, y), pictures.plain.at(x, y), 8) ? 0 : 1;
      }
      check(changed > 150, `filters: the ${name} changes the picture (${changed} pixels)`);
    }
  }

  // 5. A large project: 100 labels, 99 layers, a 2,000-character link.
  {
    const p = structuredClone(ref);
    p.buttonLayers = [];
    for (let i = 0; i < 99; ++i) p.buttonLayers.push(layer('L' + i, { type: i % 2 ? 1 : 2, nc1: 2, nc2: 3, sx: 100 - i / 2, ftype: i % 5 }));
    p.captions = Array.from({ length: 100 }, (_, i) => 'Label ' + i).join('\r\n');
    p.links = `${ORIGIN}/link/` + 'x'.repeat(2000 - ORIGIN.length - 6);
    const m = buildMovie('large', p, ['--size', '800x200']);
    check(m.keys.nbsx === 12515, `large: bar width 12515 (${m.keys.nbsx})`);
    const done = await play(m, 800, 200, 'large');
    await shot('large', 800, 200);
    done();
  }
});
