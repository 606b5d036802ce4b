// The main window's preview files as the navbar program wrote them (ft1a.swf..ft3b.swf, left in
// $WG_PREVIEW_MOVIES by the window test, with movies.txt: name, width, height, a point inside
// a cell and the cell's colour) played in the movie tests' player: each plays as a version 8
// movie of its size, shows the cell colour at the point and reports nothing on the console.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { hex, near, openPlayer } from '../../movie/player/harness.mjs';

const DIR = process.env.WG_PREVIEW_MOVIES;
const listed = fs.readFileSync(path.join(DIR, 'movies.txt'), 'utf8').trim().split('\n').map((l) => l.split(' '));
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'preview-player-'));
const player = await openPlayer({ '/previews/': DIR }, path.join(WORK, 'profile'));
const { check } = player;

await player.run('preview files test', WORK, async () => {
  const names = listed.map(([name]) => name).sort();
  check(names.join(' ') === 'ft1a.swf ft1b.swf ft2a.swf ft2b.swf ft3a.swf ft3b.swf', `the six preview files (${names.join(' ')})`);
  for (const [name, w, h, x, y, colour] of listed) {
    const want = [0, 2, 4].map((i) => parseInt(colour.substr(i, 2), 16));
    const clean = await player.play('/previews/' + name, Number(w), Number(h), name);
    const img = await player.shot('preview-' + path.basename(name, '.swf'), Number(w), Number(h));
    const seen = img.at(Number(x), Number(y));
    check(near(seen, want), `${name}: the cell at ${x},${y} shows #${colour} (${hex(seen)})`);
    clean();
  }
});
