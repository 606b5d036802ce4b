// The exported sample page as a visitor without a Flash player sees it: headless Chromium plays
// no Flash, so the page's loader leaves the bar's element as the export wrote it. For a horizontal
// and a vertical bar (on a dark page colour) the element, in the bar's place, holds the links
// list as readable text: every label and the credit entry, each with a line of its own height,
// none over another; a press on a label follows its link. Screenshots go to
// $WG_BIN_DIR/../player_shots/sample-*.png.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PATIENCE_MS, openPlayer } from './harness.mjs';
import { defaultProject, serialiseProject } from './sbp_writer.mjs';

const SOURCE = process.env.WG_SOURCE_DIR;
const SBPTOOL = path.join(process.env.WG_BIN_DIR, 'sbptool');
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'sample-page-'));
const DATA = path.join(WORK, 'data');
fs.cpSync(path.join(SOURCE, 'data', 'lib'), DATA, { recursive: true });

const LABELS = ['Home', 'Our <News> & Views', 'Contact'];
const CASES = [{ name: 'horizontal', horiz: 1 }, { name: 'vertical', horiz: 0 }];
const mounts = {};
for (const c of CASES) mounts[`/${c.name}/`] = path.join(WORK, c.name);
const player = await openPlayer(mounts, path.join(WORK, 'profile'));
const { check, page } = player;

await player.run('sample page test', WORK, async () => {
  for (const c of CASES) {
    const label = `${c.name} bar`;
    const p = defaultProject();
    p.bar.horiz = c.horiz;
    p.button.bclr = [160, 120, 30];  // a dark page colour
    p.captions = LABELS.join('\r\n');
    p.links = ['one', 'two', 'three'].map((l) => `${player.origin}/link/${l}`).join('\r\n');
    const sbp = path.join(WORK, c.name + '.sbp');
    fs.writeFileSync(sbp, serialiseProject(p));
    execFileSync(SBPTOOL, ['export', sbp, path.join(WORK, c.name), '--data', DATA, '--name', 'bar']);

    await page.goto(`${player.origin}/${c.name}/sample.html`);
    const seen = await page.evaluate(() => {
      const el = document.getElementById('navbar');
      const place = el && el.parentElement.getBoundingClientRect();
      const links = el ? [...el.querySelectorAll('a')] : [];
      return {
        tag: el ? el.tagName : null,
        visible: el ? getComputedStyle(el).visibility : null,
        inPlace: !!el && (() => {
          const r = el.getBoundingClientRect();
          return r.left >= place.left && r.right <= place.right && r.top >= place.top && r.bottom <= place.bottom;
        })(),
        links: links.map((a) => {
          const r = a.getBoundingClientRect();
          const s = getComputedStyle(a);
          return { text: a.textContent, href: a.getAttribute('href'), x: r.left, y: r.top, w: r.width, h: r.height,
            lineHeight: parseFloat(s.lineHeight) || 0, fontSize: parseFloat(s.fontSize) };
        }),
      };
    });
    const texts = seen.links.map((l) => l.text);
    check(seen.tag === 'DIV' && seen.visible === 'visible' && seen.inPlace,
      `${label}: without a player the bar's element stays, visible, in the bar's place (${seen.tag}, ${seen.visible})`);
    check(JSON.stringify(texts) === JSON.stringify([...LABELS, 'Kestrel! Buttons']),
      `${label}: the element holds the labels and the credit entry as links (${JSON.stringify(texts)})`);
    check(seen.links.every((l) => l.fontSize >= 12 && l.lineHeight >= l.fontSize && l.h >= l.fontSize && l.w > 0),
      `${label}: every link is text of its own line height (${JSON.stringify(seen.links.map((l) => [l.fontSize, l.lineHeight, l.h]))})`);
    const apart = (a, b) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    check(seen.links.every((a, i) => seen.links.every((b, j) => i === j || apart(a, b))),
      `${label}: no link lies over another`);
    await player.shot('sample-' + c.name + '-noflash', 800, 400);

    // A press on the second label follows its link (answered by the test server, so the page stays).
    const second = seen.links[1];
    if (second) {
      player.followed.length = 0;
      await page.mouse.click(second.x + second.w / 2, second.y + second.h / 2);
      const t0 = Date.now();
      while (player.followed.length === 0 && Date.now() - t0 < PATIENCE_MS) await page.waitForTimeout(50);
      check(player.followed[0] === '/link/two', `${label}: a press on "${second.text}" follows /link/two (${player.followed.join(',')})`);
    }
  }
});
