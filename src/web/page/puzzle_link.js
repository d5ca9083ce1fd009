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
//
// A grid that holds a letter outside A to Z (Ñ, ß, Σ, Й) goes in the third
// form, which carries the grid's alphabet after the title: the number of
// its letters less one (12 bits), then each letter's code point (21 bits),
// in rising order. Each cell is then the index of its letter in the
// alphabet, in the fewest bits that hold every index. In a word, symbol 30
// is followed by a bit: 1 for a letter of the alphabet by its index, 0 for
// a UTF-16 unit as before. A word's grid letters, where they follow, are
// symbols too. Letters of any script count as a word's letters here, where
// the first two forms count A to Z alone. A grid of A to Z alone keeps the
// second form, byte for byte.

const ALPHABET_FORM = 3;
const FORM = 2;
const FIRST_FORM = 1;  // no shape, no message
const MOST_ALPHABET = 4096;
const CODE_POINT_BITS = 21;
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

// A letter of any script, of one code point.
function isAnyLetter(c) {
  return /^\p{L}$/u.test(c);
}

// The letters of a word as shown, in order: what the grid holds of it
// unless a letter was folded. A to Z alone in a grid of A to Z; letters of
// any script in a grid with an alphabet of its own.
export function lettersOf(shown, anyScript) {
  return [...shown].filter(anyScript ? isAnyLetter : isLetter).join('');
}

// The bits that hold every index of an alphabet of `size` letters.
function indexBits(size) {
  return size <= 1 ? 0 : 32 - Math.clz32(size - 1);
}

// A grid's letters, its alphabet when one travels: the code points of
// `letters` to their indices, and back.
class Alphabet {
  constructor(letters) {
    this.letters = letters;
    this.bits = indexBits(letters.length);
    this.index = new Map(letters.map((c, i) => [c, i]));
  }

  static ofGrid(grid) {
    const seen = new Set(grid.flatMap((line) => [...line]).filter((c) => c !== NO_CELL));
    return new Alphabet([...seen].sort((a, b) => a.codePointAt(0) - b.codePointAt(0)));
  }

  put(out) {
    out.put(this.letters.length - 1, 12);
    for (const c of this.letters) out.put(c.codePointAt(0), CODE_POINT_BITS);
  }

  // Letters in rising order, each a letter of one code point.
  static take(input) {
    const letters = Array.from({ length: input.take(12) + 1 }, () => input.take(CODE_POINT_BITS));
    if (!letters.every((c, i) => c <= 0x10ffff && (c < 0xd800 || c > 0xdfff) && (i === 0 || c > letters[i - 1])))
      throw new LinkFault(DAMAGED);
    const text = letters.map((c) => String.fromCodePoint(c));
    if (!text.every(isAnyLetter)) throw new LinkFault(DAMAGED);
    return new Alphabet(text);
  }

  takeLetter(input) {
    const i = input.take(this.bits);
    if (i >= this.letters.length) throw new LinkFault(DAMAGED);
    return this.letters[i];
  }
}

function putSymbols(out, text, alphabet) {
  for (let i = 0; i < text.length; i++) {
    const c = String.fromCodePoint(text.codePointAt(i));
    if (isLetter(c)) out.put(c.charCodeAt(0) - A, 5);
    else if (SIGNS.includes(c)) out.put(26 + SIGNS.indexOf(c), 5);
    else if (alphabet && alphabet.index.has(c)) {
      out.put(UNIT, 5);
      out.put(1, 1);
      out.put(alphabet.index.get(c), alphabet.bits);
      i += c.length - 1;
    } else {
      out.put(UNIT, 5);
      if (alphabet) out.put(0, 1);
      out.put(text.charCodeAt(i), 16);
    }
  }
  out.put(END, 5);
}

// Symbols up to the word's end; `lettersOnly` for a word's grid letters,
// where they follow its shown form.
function takeSymbols(input, alphabet, lettersOnly) {
  let text = '';
  for (;;) {
    const s = input.take(5);
    if (s === END) break;
    if (s < 26) text += String.fromCharCode(A + s);
    else if (s === UNIT && alphabet && input.take(1) === 1) text += alphabet.takeLetter(input);
    else if (lettersOnly) throw new LinkFault(DAMAGED);
    else if (s === UNIT) text += String.fromCharCode(input.take(16));
    else text += SIGNS[s - 26];
    if (text.length > 4 * MOST_SIDE) throw new LinkFault(DAMAGED);
  }
  if (lettersOf(text, Boolean(alphabet)) === '') throw new LinkFault(DAMAGED);
  return text;
}

// Whether `letters` read forwards along a straight line of the grid.
export function spells(grid, letters) {
  const cells = grid.map((line) => [...line]);
  const word = [...letters];
  const rows = cells.length, cols = cells[0].length;
  for (let row = 0; row < rows; row++) {
    for (let col = 0; col < cols; col++) {
      if (cells[row][col] !== word[0]) continue;
      for (let dr = -1; dr <= 1; dr++) {
        for (let dc = -1; dc <= 1; dc++) {
          if (dr === 0 && dc === 0) continue;
          let i = 1;
          for (; i < word.length; i++) {
            const r = row + i * dr, c = col + i * dc;
            if (r < 0 || r >= rows || c < 0 || c >= cols || cells[r][c] !== word[i]) break;
          }
          if (i === word.length) return true;
        }
      }
    }
  }
  return false;
}

// The link's fragment of `puzzle`: { title, cols, rows, lowercase, grid (a
// text for each row, a letter a cell: capitals, ß, and in a shaped grid a
// blank for each cell outside the shape), message (its letters' number, 0
// for none), words: [{ shown, letters }] }.
export function encodePuzzle(puzzle) {
  const { cols, rows, words } = puzzle;
  const grid = puzzle.grid.map((line) => [...line]);
  const message = puzzle.message || 0;
  const title = new TextEncoder().encode(puzzle.title || '');
  if (cols < 1 || cols > MOST_SIDE || rows < 1 || rows > MOST_SIDE || grid.length !== rows ||
      grid.some((line) => line.length !== cols || !line.every((c) => isAnyLetter(c) || c === NO_CELL)) ||
      grid.every((line) => line.every((c) => c === NO_CELL)))
    throw new RangeError('the grid is not of letters');
  if (title.length > 255 || words.length < 1 || words.length > MOST_WORDS)
    throw new RangeError('the title or the word list is too long');
  if (!Number.isInteger(message) || message < 0 || message > MOST_MESSAGE)
    throw new RangeError('the message is too long');
  const shaped = grid.some((line) => line.includes(NO_CELL));
  const alphabet = grid.some((line) => line.some((c) => c !== NO_CELL && !isLetter(c))) ? Alphabet.ofGrid(grid) : null;
  const out = new BitWriter();
  out.put(alphabet ? ALPHABET_FORM : FORM, 8);
  out.put(cols - 1, 6);
  out.put(rows - 1, 6);
  out.put(puzzle.lowercase ? 1 : 0, 1);
  out.put(shaped ? 1 : 0, 1);
  if (shaped) for (const line of grid) for (const c of line) out.put(c === NO_CELL ? 0 : 1, 1);
  out.put(message, 12);
  out.put(title.length, 8);
  for (const b of title) out.put(b, 8);
  if (alphabet) alphabet.put(out);
  for (const c of grid.flat().filter((c) => c !== NO_CELL))
    if (alphabet) out.put(alphabet.index.get(c), alphabet.bits);
    else out.put(c.charCodeAt(0) - A, 5);
  out.put(words.length, 11);
  for (const { shown, letters } of words) {
    const folded = lettersOf(shown, Boolean(alphabet)) !== letters;
    out.put(folded ? 1 : 0, 1);
    putSymbols(out, shown, alphabet);
    if (folded) putSymbols(out, letters, alphabet);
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
  if (form !== ALPHABET_FORM && form !== FORM && form !== FIRST_FORM) throw new LinkFault(DAMAGED);
  const cols = input.take(6) + 1, rows = input.take(6) + 1;
  const lowercase = input.take(1) === 1;
  const shaped = form !== FIRST_FORM && input.take(1) === 1;
  // The cells of the shape, [row][col]: every cell of a grid without one.
  const inShape = Array.from({ length: rows }, () => Array.from({ length: cols }, () => !shaped || input.take(1) === 1));
  if (shaped && !inShape.some((line) => line.includes(true))) throw new LinkFault(DAMAGED);
  const message = form !== FIRST_FORM ? input.take(12) : 0;
  const titleBytes = Uint8Array.from({ length: input.take(8) }, () => input.take(8));
  let title;
  try {
    title = new TextDecoder('utf-8', { fatal: true }).decode(titleBytes);
  } catch (e) {
    throw new LinkFault(DAMAGED);
  }
  const alphabet = form === ALPHABET_FORM ? Alphabet.take(input) : null;
  // Only a grid that holds a letter outside A to Z carries an alphabet.
  if (alphabet && alphabet.letters.every(isLetter)) throw new LinkFault(DAMAGED);
  const takeLetter = () => {
    if (alphabet) return alphabet.takeLetter(input);
    const letter = input.take(5);
    if (letter > 25) throw new LinkFault(DAMAGED);
    return String.fromCharCode(A + letter);
  };
  const grid = inShape.map((line) => line.map((cell) => (cell ? takeLetter() : NO_CELL)).join(''));
  const words = Array.from({ length: input.take(11) }, () => {
    const folded = input.take(1) === 1;
    const shown = takeSymbols(input, alphabet, false);
    return { shown, letters: folded ? takeSymbols(input, alphabet, true) : lettersOf(shown, Boolean(alphabet)) };
  });
  if (words.length === 0 || !input.atEnd() || !words.every((w) => spells(grid, w.letters)))
    throw new LinkFault(DAMAGED);
  return { title, cols, rows, lowercase, grid, words, message };
}
