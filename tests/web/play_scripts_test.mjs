// The table of play scripts: each runs in zoba play and on the page, driven there through
// the browser's own keyboard and mouse; at every shot the canvas shows zoba play's shot,
// colour for colour (with our mouse cursor where the program shows it).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {CanvasRgb, kSourceFolder, OpenBrowser, OpenPage, PlayHeadless} from './page_session.mjs';
import {ParseScript, PlayOnPage} from './play_in_browser.mjs';
import * as screens from './screens.mjs';

const kToEditor = mode => `clock 12:00:00\nwait 20\nkey space\nwait 10\nkey ${mode}\nwait 10\nmove 160 100\nwait 2\n`;
// Left: the third tile of the palette; right: the fifth; then a drag with each button.
const kPainting = `click left 17 45\nwait 2\nclick right 34 77\nwait 2\n` +
                  `move 60 20\npress left\nwait 2\nmove 120 40\nwait 2\nmove 200 40\nwait 2\nrelease left\nwait 2\n` +
                  `move 100 150\npress right\nwait 2\nmove 100 180\nwait 2\nrelease right\nwait 2\nmove 250 120\nwait 2\n`;

const kScripts = {
  'title and the sixteen-colour mode':
      `clock 12:00:00\nwait 20\nshot title\nkey space\nwait 10\nshot menu\nkey 1\nwait 10\nshot room\n` +
      `move 160 100\nwait 2\nshot pointer\n`,
  'the four-colour mode, painting with both buttons and drags':
      kToEditor(2) + kPainting + 'shot painted\n',
  'a room change with the prompt, and its answers':
      kToEditor(1) + kPainting + 'key right\nwait 5\nshot prompt\nkey x\nwait 5\nshot cancelled\n' +
      'key right\nwait 5\nkey n\nwait 5\nshot dropped\nkey left\nwait 5\nshot back\n',
  'a save and its confirmation':
      kToEditor(1) + kPainting + 'key s\nwait 5\nshot confirmation\nclick left\nwait 5\nshot saved\n' +
      'key right\nwait 5\nshot next\n',
  'a save answering the prompt of a room change':
      kToEditor(2) + kPainting + 'key down\nwait 5\nkey y\nwait 5\nshot confirmation\nkey space\nwait 5\nshot next\n',
  'help and back':
      kToEditor(1) + 'key h\nwait 5\nshot help\nkey space\nwait 5\nshot more\nkey space\nwait 5\n' +
      'key space\nwait 5\nkey space\nwait 5\nshot back\n',
  'undo and redo':
      kToEditor(1) + kPainting + 'key ctrl+z\nwait 3\nshot undone\nkey ctrl+z\nwait 3\nshot both\n' +
      'key ctrl+y\nwait 3\nshot redone\n',
  'quit': kToEditor(1) + 'key q\nwait 10\nshot quit\n',
};

const cursor = screens.ReadCursor(path.join(kSourceFolder, 'assets/mouse-cursor.txt'));
const font = screens.ReadConsoleFont(path.join(kSourceFolder, 'assets/console-font.txt'));
let session;
before(async () => { session = await OpenBrowser(); });
after(async () => { await session.close(); });

// The pictures the canvas may show at a shot: the screen as zoba play took it, with or
// without the cursor at the pointer.
function Expected(shots, name, pointer) {
  const picture = path.join(shots, name + '.png');
  if (fs.existsSync(picture)) {
    const screen = screens.PictureRgb(screens.ReadIndexedPng(picture));
    return [screen, screens.WithCursor(screen, cursor, pointer.xPx, pointer.yPx)];
  }
  const rows = fs.readFileSync(path.join(shots, name + '.txt'), 'latin1').split('\n');
  const screen = screens.TextScreenRgb(rows, font);
  return [screen, screens.WithTextCursor(screen, pointer.xPx, pointer.yPx)];
}

for (const [name, text] of Object.entries(kScripts)) {
  test(name, async () => {
    const headless = PlayHeadless(text);
    const script = ParseScript(text);
    const page = await OpenPage(session, script.clockIso);
    const failures = [];
    await PlayOnPage(page, script, async (shot, pointer) => {
      const canvas = await CanvasRgb(page);
      const differences = Expected(headless.shots, shot, pointer).map(e => screens.FirstDifference(e, canvas));
      if (differences.every(Boolean)) {
        failures.push(`shot ${shot}: ${differences.join(" / with the cursor: ")}`);
        await page.screenshot({path: path.join(headless.shots, shot + '-ACTUAL.png')});
      }
    });
    await page.close();
    assert.deepEqual(failures, [], `shots in ${headless.shots}`);
  });
}
