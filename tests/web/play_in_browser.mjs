// A play script, as zoba play reads it, carried out on the page through the browser's own
// keyboard and mouse, each input and shot at its refresh on the page's virtual clock.
import {RefreshStartMicros} from './virtual_clock.mjs';

// The start of a session: past the title into the editor in a mode, the pointer moved.
export const kToEditor = mode => `clock 12:00:00\nwait 20\nkey space\nwait 10\nkey ${mode}\nwait 10\nmove 160 100\nwait 2\n`;
// Left: the third tile of the palette; right: the fifth; then a drag with each button.
export const kPainting = `click left 17 45\nwait 2\nclick right 34 77\nwait 2\n` +
                  `move 60 20\npress left\nwait 2\nmove 120 40\nwait 2\nmove 200 40\nwait 2\nrelease left\nwait 2\n` +
                  `move 100 150\npress right\nwait 2\nmove 100 180\nwait 2\nrelease right\nwait 2\nmove 250 120\nwait 2\n`;

const kKeyNames = {
  esc: 'Escape', enter: 'Enter', space: ' ', tab: 'Tab', backspace: 'Backspace',
  up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight',
  home: 'Home', end: 'End', pgup: 'PageUp', pgdn: 'PageDown', ins: 'Insert', del: 'Delete',
};

// The script's actions, each at its refresh, and its starting time of day.
export function ParseScript(text) {
  const actions = [];
  let refresh = 0;
  let clock = '00:00:00';
  for (const line of text.split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (!words.length) continue;
    const [command, ...rest] = words;
    if (command === 'clock') clock = rest[0];
    else if (command === 'wait') refresh += Number(rest[0]);
    else if (command === 'click') {
      if (rest.length === 3) actions.push({refresh, input: ['move', rest[1], rest[2]]});
      actions.push({refresh: refresh++, input: ['press', rest[0]]});
      actions.push({refresh: refresh++, input: ['release', rest[0]]});
    } else if (command === 'shot') actions.push({refresh, shot: rest[0]});
    else if (command === 'type') actions.push({refresh, input: ['type', line.slice(line.indexOf('type') + 5)]});
    else actions.push({refresh, input: [command, ...rest]});
  }
  return {actions, clockIso: `2026-12-25T${clock}.000Z`};
}

// Where screen pixel (x, y) lies on the page: the middle of its block in the canvas.
async function ClientPoint(page, xPx, yPx) {
  return page.$eval('#screen', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    return [box.left + ((x + 0.5) * box.width) / 320, box.top + ((y + 0.5) * box.height) / 200];
  }, xPx, yPx);
}

async function Press(page, key) {
  const control = key.startsWith('ctrl+');
  const name = control ? key.slice(5) : kKeyNames[key] || (/^f\d+$/.test(key) ? key.toUpperCase() : key);
  if (control) await page.keyboard.down('Control');
  await page.keyboard.press(name);
  if (control) await page.keyboard.up('Control');
}

async function Input(page, pointer, [command, ...given]) {
  if (command === 'key') return Press(page, given[0]);
  if (command === 'type') return page.keyboard.type(given[0]);
  if (command === 'move') {
    pointer.xPx = Number(given[0]);
    pointer.yPx = Number(given[1]);
    const [x, y] = await ClientPoint(page, pointer.xPx, pointer.yPx);
    return page.mouse.move(x, y);
  }
  if (command === 'press') return page.mouse.down({button: given[0]});
  if (command === 'release') return page.mouse.up({button: given[0]});
  throw new Error('a play-script command the page has no input for: ' + command);
}

// Runs the script on the editor that has just started; at each shot, onShot(name, pointer)
// reads the canvas. The input of a refresh arrives as that refresh begins, after its
// shot, as the headless host gives it.
export async function PlayOnPage(page, script, onShot = async () => {}) {
  // The mouse driver's reset puts the pointer in the middle of the screen.
  const pointer = {xPx: 160, yPx: 100};
  const start = await page.evaluate(() => window.zzVirtualClock.nowMicros());
  for (const action of script.actions) {
    await page.evaluate(micros => window.zzVirtualClock.moveTo(micros, false), RefreshStartMicros(start, action.refresh));
    if (action.shot) await onShot(action.shot, {...pointer});
    else await Input(page, pointer, action.input);
  }
}
