// The player of the movie tests: Ruffle inside Debian's headless Chromium, with the movies and
// pages served from 127.0.0.1. One browser page plays every movie in turn (a background tab
// would be throttled); links a movie follows to /link/... are answered with 204 and recorded.
// Any error on the console fails the movie being played. Screenshots go to
// $WG_BIN_DIR/../player_shots/.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { decodePng } from './png_pixels.mjs';

const SOURCE = process.env.WG_SOURCE_DIR;
const BIN = process.env.WG_BIN_DIR;
export const RUFFLE = path.join(SOURCE, 'node_modules', '@ruffle-rs', 'ruffle');
export const SHOTS = path.join(BIN, '..', 'player_shots');

// The longest any wait of the player tests for a movie, a picture or a followed link may take;
// a wait ends as soon as the thing happens, so a slow or busy machine only makes it take longer.
export const PATIENCE_MS = 90000;

// The options Ruffle plays the test movies with.
export const RUFFLE_OPTIONS = { autoplay: 'on', splashScreen: false, unmuteOverlay: 'hidden', letterbox: 'off',
  contextMenu: 'off', preferredRenderer: 'wgpu-webgl', allowScriptAccess: true, openUrlMode: 'allow' };

// On a software renderer Ruffle offers advice about hardware acceleration on the first
// mouse-over, over the movie; a page calls this once a player has loaded to let that happen
// and put it away.
const DISMISS_ADVICE = `function dismissAdvice(player) {
  const root = player.shadowRoot;
  const container = root && root.getElementById('container');
  if (container) container.dispatchEvent(new MouseEvent('mouseover'));
  const modal = root && root.getElementById('hardware-acceleration-modal');
  if (modal) modal.classList.add('hidden');
}`;

const PAGE = `<!doctype html><html><head><meta charset="utf-8">
<style>html,body{margin:0;padding:0;background:#808080}#stage{position:absolute;left:0;top:0}</style>
<script src="/ruffle/ruffle.js"></script></head><body><div id="stage"></div><script>
window.RufflePlayer = window.RufflePlayer || {};
${DISMISS_ADVICE}
window.playMovie = (url, w, h) => new Promise((resolve) => {
  const stage = document.getElementById('stage');
  stage.innerHTML = '';
  const player = window.RufflePlayer.newest().createPlayer();
  player.style.width = w + 'px';
  player.style.height = h + 'px';
  player.style.display = 'block';
  stage.appendChild(player);
  const timer = setTimeout(() => resolve({ ok: false, error: 'timeout' }), ${PATIENCE_MS});
  player.addEventListener('loadeddata', () => {
    requestAnimationFrame(() => requestAnimationFrame(() => {
      clearTimeout(timer);
      dismissAdvice(player);
      resolve({ ok: true, metadata: player.ruffle().metadata });
    }));
  });
  player.ruffle().load({ url, ...${JSON.stringify(RUFFLE_OPTIONS)}, backgroundColor: null })
    .catch((e) => { clearTimeout(timer); resolve({ ok: false, error: String(e) }); });
});
</script></body></html>`;

// What a test adds at the top of a page of its own to play the page's Flash content in Ruffle:
// the polyfill, which replaces the page's <object> and <embed> elements by players.
export const POLYFILL = `<script>window.RufflePlayer = { config: ${JSON.stringify(RUFFLE_OPTIONS)} };
${DISMISS_ADVICE}
document.addEventListener('loadeddata', (e) => { if (e.target.shadowRoot) dismissAdvice(e.target); }, true);
</script><script src="/ruffle/ruffle.js"></script>`;

const TYPES = { '.js': 'text/javascript', '.wasm': 'application/wasm', '.swf': 'application/x-shockwave-flash',
  '.map': 'application/json', '.html': 'text/html; charset=utf-8', '.txt': 'text/plain; charset=utf-8' };

// HSL (0..239, 0..240, 0..240) to [r, g, b] as the program packs it (channels x 255, truncated).
function hueChannel(m1, m2, h) {
  if (h > 360) h -= 360;
  if (h < 0) h += 360;
  if (h < 60) return m1 + (m2 - m1) * h / 60;
  if (h < 180) return m2;
  if (h < 240) return m1 + (m2 - m1) * (240 - h) / 60;
  return m1;
}
export function packRgb([h, s, l]) {
  const L = l / 240, S = s / 240, H = h * 1.5;
  let r = L, g = L, b = L;
  if (S !== 0) {
    const m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    const m1 = 2 * L - m2;
    r = hueChannel(m1, m2, H + 120);
    g = hueChannel(m1, m2, H);
    b = hueChannel(m1, m2, H - 120);
  }
  const c = (v) => (v > 1 ? 255 : v < 0 ? 0 : Math.trunc(v * 255));
  return [c(r), c(g), c(b)];
}

export const near = (a, b, tol = 3) => a.every((v, i) => Math.abs(v - b[i]) <= tol);
export const hex = (c) => '#' + c.map((v) => v.toString(16).padStart(2, '0')).join('');

// Starts the server and the browser. `mounts` maps a path prefix such as '/movies/' to the
// folder whose files it serves (by name, no subfolders).
export async function openPlayer(mounts, profileDir) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/') {
      res.writeHead(200, { 'content-type': 'text/html' });
      res.end(PAGE);
      return;
    }
    let file = null;
    if (url.pathname.startsWith('/ruffle/')) file = path.join(RUFFLE, path.basename(url.pathname));
    for (const [prefix, dir] of Object.entries(mounts)) {
      if (url.pathname.startsWith(prefix)) file = path.join(dir, path.basename(decodeURIComponent(url.pathname)));
    }
    if (!file || !fs.existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const origin = `http://127.0.0.1:${server.address().port}`;

  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 800, height: 400 },
    deviceScaleFactor: 1,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    timeout: PATIENCE_MS,
  });
  context.setDefaultTimeout(PATIENCE_MS);
  const page = context.pages()[0] || (await context.newPage());
  const failures = [];
  const consoleErrors = [];
  const followed = [];
  let renderer = '';
  page.on('console', (m) => {
    const text = m.text();
    if (text.includes('Used renderer:')) renderer = text;
    if (m.type() === 'error') consoleErrors.push(text);
  });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  await page.route('**/link/**', (route) => {
    followed.push(new URL(route.request().url()).pathname);
    route.fulfill({ status: 204, body: '' });
  });
  await page.goto(origin + '/');

  const player = {
    origin,
    page,
    failures,
    followed,
    renderer: () => renderer,

    check(cond, what) {
      if (!cond) failures.push(what);
      console.log(cond ? 'ok:' : 'FAIL:', what);
    },

    // Plays a movie at the top left of the player page; returns a function that checks, when
    // the test of the movie is over, that nothing was reported on the console meanwhile.
    async play(url, w, h, label) {
      const before = consoleErrors.length;
      const r = await page.evaluate(([u, ww, hh]) => window.playMovie(u, ww, hh), [url, w, h]);
      player.check(r.ok, `${label}: Ruffle plays the movie ${r.ok ? '' : r.error}`);
      if (r.ok) {
        const m = r.metadata;
        player.check(m.swfVersion === 8 && m.numFrames === 1 && m.width === w && m.height === h && !m.isActionScript3,
          `${label}: metadata version ${m.swfVersion}, ${m.numFrames} frame, ${m.width}x${m.height}`);
      }
      await page.waitForTimeout(150);
      return player.consoleClean(before, label);
    },

    // A function that checks that no error reached the console since `before` errors.
    consoleClean(before, label) {
      return () => {
        const errs = consoleErrors.slice(before);
        player.check(errs.length === 0, `${label}: no errors on the console ${errs.join(' | ')}`);
      };
    },
    consoleErrorCount: () => consoleErrors.length,

    async shot(name, w, h, x = 0, y = 0) {
      const png = await page.screenshot({ clip: { x, y, width: w, height: h } });
      fs.writeFileSync(path.join(SHOTS, name + '.png'), png);
      return decodePng(png);
    },

    async close() {
      await context.close();
      server.close();
    },

    // Runs a test's body within 240 s, counts an exception as a failure, then closes the player,
    // removes the work folder and ends the process with the outcome.
    async run(what, workDir, body) {
      const deadline = setTimeout(() => {
        console.log(`FAIL: the ${what} ran out of time`);
        process.exit(1);
      }, 240000);
      try {
        await body();
      } catch (e) {
        failures.push(String(e.stack || e));
        console.log('FAIL:', e);
      } finally {
        clearTimeout(deadline);
        await player.close();
        fs.rmSync(workDir, { recursive: true, force: true });
      }
      console.log(failures.length ? `${failures.length} failed` : 'all passed');
      process.exit(failures.length ? 1 : 0);
    },
  };
  return player;
}
