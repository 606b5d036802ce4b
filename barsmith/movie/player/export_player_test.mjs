// The web export in a real player. Every project template of the navbar program's library is
// exported with `sbptool export`; its sample page is opened in headless Chromium with Ruffle's
// polyfill added at the top of the page, so the page's own loader (swf2007.js) embeds the movie
// and Ruffle plays it; each bar is photographed idle and under the pointer. Then a project with
// links to the test server is exported and its page followed: hover and press on the bar.
// Screenshots go to $WG_BIN_DIR/../player_shots/export-*.png.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PATIENCE_MS, POLYFILL, hex, near, openPlayer, packRgb } from './harness.mjs';
import { defaultProject, layer, serialiseProject } from './sbp_writer.mjs';

const SOURCE = process.env.WG_SOURCE_DIR;
const SBPTOOL = path.join(process.env.WG_BIN_DIR, 'sbptool');
const LIB = path.join(SOURCE, 'data', 'lib');
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'export-player-'));
const DATA = path.join(WORK, 'data');
fs.cpSync(LIB, DATA, { recursive: true });

const templates = fs.readdirSync(LIB).filter((f) => f.endsWith('.sbp')).sort();
const mounts = {};
templates.forEach((_, i) => { mounts[`/t${i}/`] = path.join(WORK, `t${i}`); });
mounts['/sample/'] = path.join(WORK, 'sample');
const player = await openPlayer(mounts, path.join(WORK, 'profile'));
const { check, page } = player;

// Every sample page gets the polyfill ahead of its own scripts; the file on disk stays as the
// export wrote it.
await page.route('**/sample.html', async (route) => {
  const response = await route.fetch();
  const body = (await response.text()).replace('<head>', '<head>' + POLYFILL);
  await route.fulfill({ response, body });
});

function exportProject(sbp, dir, extra = []) {
  return execFileSync(SBPTOOL, ['export', sbp, dir, '--data', DATA, ...extra], { encoding: 'utf8' });
}

// Opens an exported sample page and waits until Ruffle plays the bar in it. Returns the bar's
// place on the page and the movie's metadata.
async function openSample(url, label) {
  await page.goto(url);
  const r = await page.evaluate((patience) => new Promise((resolve) => {
    const t0 = Date.now();
    const poll = () => {
      const el = document.getElementById('navbar');
      const m = el && el.ruffle && el.ruffle().metadata;
      if (m && m.width) {
        const b = el.getBoundingClientRect();
        requestAnimationFrame(() => requestAnimationFrame(() => resolve({
          ok: true, tag: el.tagName.toLowerCase(), data: el.getAttribute('data'), metadata: m,
          box: { x: Math.round(b.left), y: Math.round(b.top), w: Math.round(b.width), h: Math.round(b.height) },
        })));
      } else if (Date.now() - t0 > patience) {
        resolve({ ok: false, error: el ? el.outerHTML.slice(0, 200) : 'no #navbar' });
      } else {
        setTimeout(poll, 50);
      }
    };
    poll();
  }), PATIENCE_MS);
  check(r.ok && r.tag === 'ruffle-object', `${label}: the page's loader embeds the movie and Ruffle plays it ${r.error || ''}`);
  if (r.ok) await page.waitForTimeout(150);
  return r;
}

// Pixels that differ between two pictures of the same size inside a rectangle.
function changed(a, b, x0, y0, x1, y1) {
  let n = 0;
  for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) n += near(a.at(x, y), b.at(x, y), 8) ? 0 : 1;
  return n;
}

// Screenshots until `done(img)` holds or the budget runs out.
async function waitForPicture(name, box, done, budget = PATIENCE_MS) {
  const t0 = Date.now();
  for (;;) {
    const img = await player.shot(name, box.w, box.h, box.x, box.y);
    if (done(img)) return { ok: true, img, ms: Date.now() - t0 };
    if (Date.now() - t0 > budget) return { ok: false, img, ms: Date.now() - t0 };
    await page.waitForTimeout(40);
  }
}

await player.run('export player test', WORK, async () => {
  // 1. The library: every template exports, and its bar plays and answers the pointer.
  check(templates.length >= 4, `library: ${templates.length} project templates`);
  for (const [i, file] of templates.entries()) {
    const label = 'library ' + file;
    const dir = path.join(WORK, `t${i}`);
    exportProject(path.join(LIB, file), dir);
    const name = path.basename(file, '.sbp').toLowerCase().replace(/[^a-z0-9_-]/g, '');
    const html = fs.readFileSync(path.join(dir, 'sample.html'), 'utf8');
    const size = html.match(/embedSWF\("([^"]+)", "navbar", "(\d+)", "(\d+)"/);
    check(size && size[1] === name + '.swf', `${label}: the sample page embeds ${name}.swf`);
    if (!size) continue;
    const [w, h] = [Number(size[2]), Number(size[3])];

    const errors = player.consoleErrorCount();
    const r = await openSample(`${player.origin}/t${i}/sample.html`, label);
    if (!r.ok) continue;
    check(r.metadata.width === w && r.metadata.height === h && r.metadata.swfVersion === 8 && r.box.w === w && r.box.h === h,
      `${label}: a ${w}x${h} movie in a ${r.box.w}x${r.box.h} player`);
    const shotName = 'export-' + name;
    const idle = await player.shot(shotName, w, h, r.box.x, r.box.y);
    const colours = new Set();
    for (let y = 0; y < h; y += 2) for (let x = 0; x < w; x += 2) colours.add(hex(idle.at(x, y)));
    check(colours.size > 40, `${label}: the bar is drawn (${colours.size} colours)`);

    // The first of the five cells under the pointer; the last one stays as it was.
    const horizontal = w > h;
    const [hx, hy] = horizontal ? [Math.round(w / 10), Math.round(h / 2)] : [Math.round(w / 2), Math.round(h / 10)];
    const first = horizontal ? [0, 0, Math.round(w / 5), h] : [0, 0, w, Math.round(h / 5)];
    const last = horizontal ? [Math.round(w * 0.8), 0, w, h] : [0, Math.round(h * 0.8), w, h];
    await page.mouse.move(r.box.x + hx, r.box.y + hy);
    const over = await waitForPicture(shotName + '-over', r.box, (img) => changed(img, idle, ...first) > 100);
    check(over.ok, `${label}: the cell under the pointer changes (${changed(over.img, idle, ...first)} pixels in ${over.ms} ms)`);
    // The whole roll-over, for the picture of the design under the pointer.
    await page.waitForTimeout(600);
    const full = await player.shot(shotName + '-over', w, h, r.box.x, r.box.y);
    check(changed(full, idle, ...first) > 100 && changed(full, idle, ...last) < 20,
      `${label}: the cell stays lit under the pointer and the last cell stays idle`);
    await page.mouse.move(r.box.x + w + 40, r.box.y + h + 40);
    const back = await waitForPicture(shotName + '-out', r.box, (img) => changed(img, idle, 0, 0, w, h) < 20);
    check(back.ok, `${label}: the cell plays back when the pointer leaves (${back.ms} ms)`);
    player.consoleClean(errors, label)();
  }

  // 2. A bar whose title and labels need escaping, with links to the test server.
  const p = defaultProject();
  p.buttonLayers = [layer('LID0', { type: 1, nc1: 2, stroke: 0 }), layer('MOVER', { type: 1, nc1: 3, stroke: 0 })];
  p.barLayers = [layer('BAR', { type: 1, nc1: 0, stroke: 0 })];
  p.button.bclr = [40, 240, 120];  // a yellow page
  p.text.nclr = 1;
  p.text.iclr = 100;
  p.effect.btr = 1;
  p.effect.btrv = '0 100';
  p.captions = 'Home & "Garden"\r\n<News>\r\nContact';
  p.links = `${player.origin}/link/one?a=1&b=2\r\n${player.origin}/link/two`;
  p.bar.horiz = 1;
  const sbp = path.join(WORK, 'sample.sbp');
  fs.writeFileSync(sbp, serialiseProject(p));
  const dir = path.join(WORK, 'sample');
  const printed = exportProject(sbp, dir + '/', ['--name', 'Tom & "Jerry" <b>', '--size', '450x50']).trim().split('\n');
  check(printed.join(' ') === [path.join(dir, 'tomjerryb.swf'), path.join(dir, 'swf2007.js'), path.join(dir, 'sample.html'),
    path.join(dir, 'readme.txt'), path.join(DATA, 'expage.html')].join(' '), `sample: sbptool export names its files (${printed.join(' ')})`);
  check(fs.readdirSync(dir).sort().join(' ') === 'readme.txt sample.html swf2007.js tomjerryb.swf', 'sample: exactly the four files in the folder');
  const summary = fs.readFileSync(path.join(DATA, 'expage.html'), 'utf8');
  const readme = fs.readFileSync(path.join(dir, 'readme.txt'), 'utf8');
  const pageText = fs.readFileSync(path.join(dir, 'sample.html'), 'utf8');
  check(summary.includes('<a href="' + player.origin + '/link/one?a=1&amp;b=2">Home &amp; &quot;Garden&quot;</a>|') &&
    summary.includes('>&lt;News&gt;</a>|') && !summary.includes('<News>'), 'sample: labels and links are escaped in the summary page');
  check(readme.includes(`Folder:      ${dir}\n`) && readme.includes('tomjerryb.swf (450 x 50 pixels, background #FFFF00)') &&
    readme.includes('Kestrel! Buttons</a></div>'), 'sample: the read-me carries the folder, size, colour and links');
  check(![summary, readme, pageText].some((t) => t.includes('HTT_')), 'sample: no key is left in any page');
  check(pageText.includes('bgcolor: "#FFFF00"') && pageText.includes('#page { width: 600px;'), 'sample: the page has the colour and width');

  const errors = player.consoleErrorCount();
  const r = await openSample(`${player.origin}/sample/sample.html`, 'sample');
  if (r.ok) {
    check(r.data === 'tomjerryb.swf' && r.metadata.width === 450 && r.metadata.height === 50 &&
      r.metadata.backgroundColor === '#FFFF00', `sample: the movie is tomjerryb.swf, 450x50 on #FFFF00`);
    // The bar (390 wide) is centred in the 450 movie; its cells are 125 apart.
    const fg1 = packRgb(p.button.fclr1), fg2 = packRgb(p.button.fclr2);
    const idle = await player.shot('export-sample', 450, 50, r.box.x, r.box.y);
    for (const cx of [100, 225, 350]) check(near(idle.at(cx - 55, 25), fg1), `sample: the cell at ${cx} is ${hex(fg1)} (${hex(idle.at(cx - 55, 25))})`);
    check(near(idle.at(5, 25), [255, 255, 0]), `sample: the page colour beside the bar (${hex(idle.at(5, 25))})`);
    await player.shot('export-sample-page', 800, 300);
    check(r.box.x === 175 && r.box.y === 0, `sample: the bar is centred at the top of the 600 pixel page (${r.box.x}, ${r.box.y})`);

    await page.mouse.move(r.box.x + 225, r.box.y + 25);
    const over = await waitForPicture('export-sample-over', r.box, (img) => near(img.at(180, 25), fg2));
    check(over.ok, `sample: hovering plays to the MOVER colour in ${over.ms} ms`);
    for (const [x, want] of [[100, '/link/one'], [225, '/link/two'], [350, '/link/one']]) {
      player.followed.length = 0;
      await page.mouse.click(r.box.x + x, r.box.y + 25);
      const t0 = Date.now();
      while (player.followed.length === 0 && Date.now() - t0 < PATIENCE_MS) await page.waitForTimeout(50);
      check(player.followed[0] === want, `sample: a press on the cell at ${x} follows ${want} (${player.followed.join(',')})`);
    }
  }
  player.consoleClean(errors, 'sample')();
});
