// The table of play scripts: each runs in zoba play and on the page, driven there through
// the browser's own keyboard and mouse; at every shot the canvas shows zoba play's shot,
// colour for colour (with our mouse cursor where the program shows it).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {OpenBrowser, OpenPage, PlayHeadless, ShotDifference} from './page_session.mjs';
import {kPainting, kToEditor, ParseScript, PlayOnPage} from './play_in_browser.mjs';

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

let session;
before(async () => { session = await OpenBrowser(); });
after(async () => { await session.close(); });

for (const [name, text] of Object.entries(kScripts)) {
  test(name, async () => {
    const headless = PlayHeadless(text);
    const script = ParseScript(text);
    const page = await OpenPage(session, script.clockIso);
    const failures = [];
    await PlayOnPage(page, script, async (shot, pointer) => {
      const difference = await ShotDifference(page, headless.shots, shot, pointer);
      if (difference) failures.push(difference);
    });
    await page.close();
    assert.deepEqual(failures, [], `shots in ${headless.shots}`);
  });
}
