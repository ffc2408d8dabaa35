// What the canvas must show at a shot of a play script: zoba play's picture (an indexed
// PNG of colour numbers) or text screen, with our mouse cursor where the program shows it.
import fs from 'node:fs';
import zlib from 'node:zlib';

// An indexed PNG as its palette and one colour number a pixel.
export function ReadIndexedPng(file) {
  const bytes = fs.readFileSync(file);
  let width = 0, height = 0, depth = 0, palette = [];
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      if (body[9] !== 3) throw new Error(file + ': not an indexed PNG');
    } else if (type === 'PLTE') {
      for (let c = 0; c < length; c += 3) palette.push([body[c], body[c + 1], body[c + 2]]);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const rows = Unfiltered(zlib.inflateSync(Buffer.concat(data)), Math.ceil((width * depth) / 8), height);
  const pixels = new Uint8Array(width * height);
  const perByte = 8 / depth;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const byte = rows[y][Math.floor(x / perByte)];
      pixels[y * width + x] = (byte >> (8 - depth * (1 + (x % perByte)))) & ((1 << depth) - 1);
    }
  }
  return {width, height, palette, pixels};
}

function Unfiltered(raw, rowBytes, height) {
  const rows = [];
  let previous = new Uint8Array(rowBytes);
  for (let y = 0; y < height; ++y) {
    const start = y * (rowBytes + 1);
    const filter = raw[start];
    const row = Uint8Array.from(raw.subarray(start + 1, start + 1 + rowBytes));
    for (let i = 0; i < rowBytes; ++i) {
      const left = i > 0 ? row[i - 1] : 0, up = previous[i], upLeft = i > 0 ? previous[i - 1] : 0;
      const guess = [0, left, up, (left + up) >> 1, Paeth(left, up, upLeft)][filter];
      row[i] = (row[i] + guess) & 0xFF;
    }
    rows.push(row);
    previous = row;
  }
  return rows;
}

function Paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Pixel art of one character a pixel, rows a line, ';' or '#' lines notes.
export function ReadCursor(file) {
  const rows = fs.readFileSync(file, 'latin1').split('\n').map(line => line.replace(/\r$/, ''))
                   .filter(line => line && !line.startsWith(';'));
  return {width: rows[0].length, height: rows.length, at: (u, v) => rows[v][u]};
}

// The console font: "char CODE" and eight rows of "#" and "." for each character.
export function ReadConsoleFont(file) {
  const glyphs = new Map();
  const lines = fs.readFileSync(file, 'latin1').split('\n');
  for (let at = 0; at < lines.length; ++at) {
    const match = /^char (\d+)/.exec(lines[at]);
    if (match) glyphs.set(Number(match[1]), lines.slice(at + 1, at + 9));
  }
  return glyphs;
}

// The text screen as the page draws it: 80x25 cells of 8x8, light grey on black.
export function TextScreenRgb(textRows, font) {
  const width = 640, height = 200, rgb = new Uint8Array(width * height * 3);
  textRows.slice(0, 25).forEach((row, r) => {
    for (let column = 0; column < 80; ++column) {
      const glyph = font.get(row.charCodeAt(column)) || font.get(32);
      for (let v = 0; v < 8; ++v) {
        for (let u = 0; u < 8; ++u) {
          const lit = glyph && glyph[v][u] === '#';
          rgb.fill(lit ? 0xAA : 0, ((r * 8 + v) * width + column * 8 + u) * 3, ((r * 8 + v) * width + column * 8 + u) * 3 + 3);
        }
      }
    }
  });
  return {width, height, rgb};
}

export function PictureRgb(png) {
  const rgb = new Uint8Array(png.width * png.height * 3);
  png.pixels.forEach((colour, i) => rgb.set(png.palette[colour], i * 3));
  return {width: png.width, height: png.height, rgb, palette: png.palette};
}

// The same picture with the cursor over it at the pointer: the outline in colour 0, the
// body in the mode's brightest colour.
export function WithCursor(picture, cursor, xPx, yPx) {
  const rgb = Uint8Array.from(picture.rgb);
  const brightest = picture.palette[picture.palette.length - 1];
  for (let v = 0; v < cursor.height && yPx + v < picture.height; ++v) {
    for (let u = 0; u < cursor.width && xPx + u < picture.width; ++u) {
      const art = cursor.at(u, v);
      if (art === '.') continue;
      rgb.set(art === 'O' ? brightest : picture.palette[0], ((yPx + v) * picture.width + xPx + u) * 3);
    }
  }
  return {...picture, rgb};
}

// Where two pictures first differ, or nothing.
export function FirstDifference(expected, actual) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0, first = null;
  for (let i = 0; i < expected.width * expected.height; ++i) {
    const e = expected.rgb.subarray(i * 3, i * 3 + 3), a = actual.rgb.subarray(i * 3, i * 3 + 3);
    if (e[0] === a[0] && e[1] === a[1] && e[2] === a[2]) continue;
    ++count;
    first = first || `pixel ${i % expected.width},${Math.floor(i / expected.width)} is ${[...a]}, expected ${[...e]}`;
  }
  return first && `${count} pixels differ; first ${first}`;
}

// The text screen with the pointer's cell inverted, as the driver shows its cursor there.
export function WithTextCursor(screen, xPx, yPx) {
  const rgb = Uint8Array.from(screen.rgb);
  const left = Math.floor(xPx / 4) * 8, top = Math.floor(yPx / 8) * 8;
  for (let v = 0; v < 8; ++v) {
    for (let u = 0; u < 8; ++u) {
      const at = ((top + v) * screen.width + left + u) * 3;
      rgb.fill(rgb[at] ? 0 : 0xAA, at, at + 3);
    }
  }
  return {...screen, rgb};
}
