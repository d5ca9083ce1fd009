// The puzzle in a share link: the title, the grid's letters and the listed
// words packed into the link's fragment, which the browser never sends to
// the server. No word's place travels: the solving page checks a mark by
// the letters along it. Nor does a hidden message: only the number of its
// letters, which the cells no word covers spell once every word is found.
//
// The bits, in order: the form (8 bits), the columns and the rows less one
// (6 each), lowercase (1), whether the grid has a shape (1) and then its
// mask row by row (1 a cell, 0 none), the hidden message's letters (12; 0
// for none), the title's UTF-8 bytes (a count of 8 bits, then 8 each), the
// grid's letters row by row, the shape's cells only (5 each, A = 0), the
// number of words (11), and each word: a bit that says whether its grid
// letters follow its shown form (CAFÉ is CAFE in the grid), the shown form
// in symbols of 5 bits, then those letters if they follow. The bytes end
// with their CRC-32 and go into the link as base64url. Links of the first
// form, of square grids before shapes and messages, are read as they were
// written: they hold neither the shape's bit, nor its mask, nor the message.

const FORM = 2;
const FIRST_FORM = 1;  // no shape, no message
const MOST_SIDE = 64;
const MOST_WORDS = 2047;
const MOST_MESSAGE = 4095;
// The 5-bit symbols of a word: A to Z, four signs an entry may hold, a
// UTF-16 unit of 16 bits to follow, and the word's end.
const SIGNS = " -'.";
const UNIT = 30;
const END = 31;

export const DAMAGED = 'This link is damaged or cut short, so the puzzle cannot be read from it. ' +
    'Ask for the whole link again.';
export const EMPTY = 'This link holds no puzzle. Ask for the whole link: the puzzle travels in the part after the "#".';

// A link that does not hold a puzzle; `message` says so to a pupil.
export class LinkFault extends Error {}

class BitWriter {
  constructor() {
    this.bytes = [];
    this.used = 0;  // bits of the last byte taken
  }

  put(value, bits) {
    for (let i = bits - 1; i >= 0; i--) {
      if (this.used === 0) this.bytes.push(0);
      this.bytes[this.bytes.length - 1] |= ((value >> i) & 1) << (7 - this.used);
      this.used = (this.used + 1) % 8;
    }
  }
}

class BitReader {
  constructor(bytes) {
    this.bytes = bytes;
    this.at = 0;  // in bits
  }

  take(bits) {
    if (this.at + bits > this.bytes.length * 8) throw new LinkFault(DAMAGED);
    let value = 0;
    for (let i = 0; i < bits; i++, this.at++) value = (value << 1) | ((this.bytes[this.at >> 3] >> (7 - (this.at & 7))) & 1);
    return value;
  }

  // Only the zero bits that round the last byte up are left.
  atEnd() {
    return this.bytes.length * 8 - this.at < 8 && this.take(this.bytes.length * 8 - this.at) === 0;
  }
}

let crcTable = null;

function crc32(bytes) {
  if (!crcTable) {
    crcTable = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
  }
  let crc = 0xffffffff;
  for (const b of bytes) crc = crcTable[(crc ^ b) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function toBase64url(bytes) {
  let text = '';
  for (const b of bytes) text += String.fromCharCode(b);
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(code) {
  if (!/^[A-Za-z0-9_-]*$/.test(code) || code.length % 4 === 1) throw new LinkFault(DAMAGED);
  const text = atob(code.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

const A = 'A'.charCodeAt(0);
// What a row of the grid holds for a cell outside its shape.
export const NO_CELL = ' ';

function isLetter(c) {
  return c >= 'A' && c <= 'Z';
}

// The letters A to Z of a word as shown, in order: what the grid holds of
// it unless a letter was folded.
export function lettersOf(shown) {
  return [...shown].filter(isLetter).join('');
}

function putLetters(out, letters) {
  for (const c of letters) out.put(c.charCodeAt(0) - A, 5);
}

function putSymbols(out, text) {
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (isLetter(c)) out.put(c.charCodeAt(0) - A, 5);
    else if (SIGNS.includes(c)) out.put(26 + SIGNS.indexOf(c), 5);
    else {
      out.put(UNIT, 5);
      out.put(text.charCodeAt(i), 16);
    }
  }
  out.put(END, 5);
}

// Symbols up to the word's end; `lettersOnly` for the grid letters of a folded word.
function takeSymbols(input, lettersOnly) {
  let text = '';
  for (;;) {
    const s = input.take(5);
    if (s === END) break;
    if (s < 26) text += String.fromCharCode(A + s);
    else if (lettersOnly) throw new LinkFault(DAMAGED);
    else if (s === UNIT) text += String.fromCharCode(input.take(16));
    else text += SIGNS[s - 26];
    if (text.length > 4 * MOST_SIDE) throw new LinkFault(DAMAGED);
  }
  if (lettersOf(text) === '') throw new LinkFault(DAMAGED);
  return text;
}

// Whether `letters` read forwards along a straight line of the grid.
export function spells(grid, letters) {
  const rows = grid.length, cols = grid[0].length;
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < cols; col++) {
      if (grid[row][col] !== letters[0]) continue;
      for (let dr = -1; dr <= 1; dr++) {
        for (let dc = -1; dc <= 1; dc++) {
          if (dr === 0 && dc === 0) continue;
          let i = 1;
          for (; i < letters.length; i++) {
            const r = row + i * dr, c = col + i * dc;
            if (r < 0 || r >= rows || c < 0 || c >= cols || grid[r][c] !== letters[i]) break;
          }
          if (i === letters.length) return true;
        }
      }
    }
  }
  return false;
}

// The link's fragment of `puzzle`: { title, cols, rows, lowercase, grid (a
// text for each row: capitals A to Z, and in a shaped grid a blank for
// each cell outside the shape), message (its letters' number, 0 for none),
// words: [{ shown, letters }] }.
export function encodePuzzle(puzzle) {
  const { cols, rows, grid, words } = puzzle;
  const message = puzzle.message || 0;
  const title = new TextEncoder().encode(puzzle.title || '');
  if (cols < 1 || cols > MOST_SIDE || rows < 1 || rows > MOST_SIDE || grid.length !== rows ||
      grid.some((line) => line.length !== cols || ![...line].every((c) => isLetter(c) || c === NO_CELL)) ||
      grid.every((line) => !line.split('').some(isLetter)))
    throw new RangeError('the grid is not of letters A to Z');
  if (title.length > 255 || words.length < 1 || words.length > MOST_WORDS)
    throw new RangeError('the title or the word list is too long');
  if (!Number.isInteger(message) || message < 0 || message > MOST_MESSAGE)
    throw new RangeError('the message is too long');
  const shaped = grid.some((line) => line.includes(NO_CELL));
  const out = new BitWriter();
  out.put(FORM, 8);
  out.put(cols - 1, 6);
  out.put(rows - 1, 6);
  out.put(puzzle.lowercase ? 1 : 0, 1);
  out.put(shaped ? 1 : 0, 1);
  if (shaped) for (const line of grid) for (const c of line) out.put(c === NO_CELL ? 0 : 1, 1);
  out.put(message, 12);
  out.put(title.length, 8);
  for (const b of title) out.put(b, 8);
  for (const line of grid) putLetters(out, line.replaceAll(NO_CELL, ''));
  out.put(words.length, 11);
  for (const { shown, letters } of words) {
    const folded = lettersOf(shown) !== letters;
    out.put(folded ? 1 : 0, 1);
    putSymbols(out, shown);
    if (folded) {
      putLetters(out, letters);
      out.put(END, 5);
    }
  }
  const crc = crc32(out.bytes);
  return toBase64url([...out.bytes, crc >>> 24, (crc >>> 16) & 255, (crc >>> 8) & 255, crc & 255]);
}

// The puzzle of a link's fragment (with or without its "#"), as
// encodePuzzle takes it; a LinkFault where it holds none.
export function decodePuzzle(fragment) {
  const code = fragment.replace(/^#/, '');
  if (code === '') throw new LinkFault(EMPTY);
  const bytes = fromBase64url(code);
  if (bytes.length < 5) throw new LinkFault(DAMAGED);
  const body = bytes.subarray(0, bytes.length - 4);
  const tail = bytes.subarray(bytes.length - 4);
  if (crc32(body) !== ((tail[0] << 24) | (tail[1] << 16) | (tail[2] << 8) | tail[3]) >>> 0)
    throw new LinkFault(DAMAGED);
  const input = new BitReader(body);
  const form = input.take(8);
  if (form !== FORM && form !== FIRST_FORM) throw new LinkFault(DAMAGED);
  const cols = input.take(6) + 1, rows = input.take(6) + 1;
  const lowercase = input.take(1) === 1;
  const shaped = form === FORM && input.take(1) === 1;
  // The cells of the shape, [row][col]: every cell of a grid without one.
  const inShape = Array.from({ length: rows }, () => Array.from({ length: cols }, () => !shaped || input.take(1) === 1));
  if (shaped && !inShape.some((line) => line.includes(true))) throw new LinkFault(DAMAGED);
  const message = form === FORM ? input.take(12) : 0;
  const titleBytes = Uint8Array.from({ length: input.take(8) }, () => input.take(8));
  let title;
  try {
    title = new TextDecoder('utf-8', { fatal: true }).decode(titleBytes);
  } catch (e) {
    throw new LinkFault(DAMAGED);
  }
  const grid = [];
  for (let row = 0; row < rows; row++) {
    let line = '';
    for (let col = 0; col < cols; col++) {
      if (!inShape[row][col]) {
        line += NO_CELL;
        continue;
      }
      const letter = input.take(5);
      if (letter > 25) throw new LinkFault(DAMAGED);
      line += String.fromCharCode(A + letter);
    }
    grid.push(line);
  }
  const words = Array.from({ length: input.take(11) }, () => {
    const folded = input.take(1) === 1;
    const shown = takeSymbols(input, false);
    return { shown, letters: folded ? takeSymbols(input, true) : lettersOf(shown) };
  });
  if (words.length === 0 || !input.atEnd() || !words.every((w) => spells(grid, w.letters)))
    throw new LinkFault(DAMAGED);
  return { title, cols, rows, lowercase, grid, words, message };
}
