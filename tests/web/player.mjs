// A player of a One Player game of 7 cards per set who reads only the canvas: each card turned is
// read as a grid of average colours, and cards are grouped by comparing the grids (at a scale
// other than 1 a card's pixels may lie a device pixel apart from another's, so no exact match).
// Cards are pressed through `press(x, y)` in page pixels: a click or a tap.
import { readFileSync } from 'node:fs';
import { poll, saveCanvas } from './harness.mjs';
import { canvasRows, highScoreRowsAt, nameFieldReady, pressMenu } from './layout.mjs';

const cardW = 200, cardH = 120;
const gridColumns = 12, gridRows = 7;
// Mean difference per colour channel, 0..255, under which two grids show the same face.
const sameFace = 8;

// The game's card table, as the desktop build writes it for the real-window tests.
export function readCardTable(file) {
  const text = readFileSync(file, 'utf8');
  const numbers = (name) => new RegExp(`${name}=\\(([^)]*)\\)`).exec(text)[1].trim().split(/\s+/).map(Number);
  const places = numbers('card_places'), order = numbers('card_make_order');
  if (places.length !== 58 || order.length !== 28) throw new Error(`${file} does not hold 28 card places and their order`);
  return { places: (p) => ({ left: places[2 * p], top: places[2 * p + 1] }), order };
}

// The canvas's pixels of a device rectangle, as [r, g, b, a, ...].
async function pixels(page, x, y, w, h) {
  return page.evaluate((x, y, w, h) =>
    Array.from(document.getElementById('canvas').getContext('2d').getImageData(x, y, w, h).data), x, y, w, h);
}

export class Player {
  constructor(page, table, layout, press) {
    Object.assign(this, { page, table, layout, press });
    this.stack = [...table.order];  // lowest first
    this.onBoard = new Set(table.order);
    this.groupOf = new Map();
    this.groups = [];  // a grid per face seen
    this.closest = { same: 0, different: Infinity };  // the grids' distances seen, for the log
    this.picks = [];  // the cards turned in the turn going on
    this.saved = 0;
  }

  // The board has a new size on the page: its cards are drawn anew at the new scale, so the faces
  // seen so far are read again when next turned; those of the turn going on at once (each must
  // show whole).
  async relayout(layout, press = this.press) {
    Object.assign(this, { layout, press });
    this.groupOf.clear();
    this.groups = [];
    this.relaid = true;
    for (const p of this.picks) {
      if (!this.uncovered(p)) throw new Error(`card ${p} of the turn going on lies under another: its face cannot be read again`);
      await poll(`card ${p} face up at its new place`, 30000, () => this.turnedFrame(p));
      await this.learnFace(p);
    }
  }

  // A design rectangle of the board on the canvas, in device pixels.
  deviceRect(x, y, w, h) {
    const d = this.layout.device, b = this.layout.board;
    const left = d(b.x + x), top = d(b.y + y);
    return { x: left, y: top, w: d(b.x + x + w) - left, h: d(b.y + y + h) - top };
  }

  bringToFront(p) { this.stack = [...this.stack.filter((q) => q !== p), p]; }

  // A board point where card p shows: inside it and outside every card above it; null if none.
  visiblePoint(p) {
    const { left, top } = this.table.places(p);
    const above = this.stack.slice(this.stack.indexOf(p) + 1).filter((q) => this.onBoard.has(q))
      .map((q) => this.table.places(q));
    for (let y = top + 10; y < top + cardH - 6; y += 12)
      for (let x = left + 10; x < left + cardW - 6; x += 15)
        if (!above.some((c) => x >= c.left && x < c.left + cardW && y >= c.top && y < c.top + cardH)) return { x, y };
    return null;
  }

  // A turned card's raised frame is white at its top-left corner.
  async turnedFrame(p) {
    const { left, top } = this.table.places(p);
    const r = this.deviceRect(left, top, 1, 1);
    const [red, green, blue] = await pixels(this.page, r.x, r.y, 1, 1);
    return red === 255 && green === 255 && blue === 255;
  }

  // The face of card p (it lies in front once turned) as a grid of average colours, a few
  // pixels in from its frame.
  async faceGrid(p) {
    const { left, top } = this.table.places(p);
    const r = this.deviceRect(left + 4, top + 4, cardW - 8, cardH - 8);
    const d = await pixels(this.page, r.x, r.y, r.w, r.h);
    const grid = new Array(gridColumns * gridRows * 3).fill(0), counts = new Array(gridColumns * gridRows).fill(0);
    for (let y = 0; y < r.h; ++y)
      for (let x = 0; x < r.w; ++x) {
        const cell = Math.floor((y * gridRows) / r.h) * gridColumns + Math.floor((x * gridColumns) / r.w);
        const i = (y * r.w + x) * 4;
        for (let c = 0; c < 3; ++c) grid[cell * 3 + c] += d[i + c];
        ++counts[cell];
      }
    return { grid: grid.map((v, i) => v / counts[Math.floor(i / 3)]), raw: d.join(',') };
  }

  static distance(a, b) { return a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / a.length; }

  async pressBoard(x, y) {
    const r = this.deviceRect(x, y, 1, 1);
    const ratio = await this.page.evaluate(() => window.devicePixelRatio || 1);
    await this.press(r.x / ratio, r.y / ratio);
  }

  // Turns card p over, then names its group by the face it shows.
  async turnCard(p) {
    const at = this.visiblePoint(p);
    if (!at) throw new Error(`card ${p} shows nowhere`);
    await this.pressBoard(at.x, at.y);
    this.bringToFront(p);
    await poll(`card ${p} face up`, 30000, () => this.turnedFrame(p));
    await this.learnFace(p);
  }

  // Names the group of turned card p by the face it shows, once it is drawn whole.
  async learnFace(p) {
    let face = await this.faceGrid(p);
    await poll(`card ${p} drawn`, 30000, async () => {
      await new Promise((done) => setTimeout(done, 150));
      const again = await this.faceGrid(p);
      const steady = again.raw === face.raw;
      face = again;
      return steady;
    });
    if (process.env.ZANDREVO_WEB_FACES) await saveCanvas(this.page, process.env.ZANDREVO_WEB_FACES, `face-${++this.saved}-${p}`);
    if (this.groupOf.has(p)) return;
    const distances = this.groups.map((g) => Player.distance(face.grid, g));
    const match = distances.findIndex((d) => d < sameFace);
    distances.forEach((d, g) => {
      if (g === match) this.closest.same = Math.max(this.closest.same, d);
      else this.closest.different = Math.min(this.closest.different, d);
    });
    if (match >= 0) {
      this.groupOf.set(p, match);
      return;
    }
    if (this.groups.length === 4) throw new Error(`more than 4 different faces seen: card ${p} at ${distances.map((d) => d.toFixed(1))}`);
    this.groups.push(face.grid);
    this.groupOf.set(p, this.groups.length - 1);
  }

  // Whether no card above p overlaps it.
  uncovered(p) {
    const { left, top } = this.table.places(p);
    return this.stack.slice(this.stack.indexOf(p) + 1).filter((q) => this.onBoard.has(q)).every((q) => {
      const c = this.table.places(q);
      return c.left >= left + cardW || c.left + cardW <= left || c.top >= top + cardH || c.top + cardH <= top;
    });
  }

  // The cards lie face down: the cards no other covers all show one picture, no frame of a
  // turned card among them.
  async faceDown() {
    const whole = this.stack.filter((p) => this.uncovered(p));
    const grids = [];
    for (const p of whole) {
      if (await this.turnedFrame(p)) return false;
      grids.push((await this.faceGrid(p)).grid);
    }
    return whole.length >= 2 && grids.every((g) => Player.distance(g, grids[0]) < sameFace);
  }

  membersOf(g) { return [...this.onBoard].filter((p) => this.groupOf.get(p) === g); }

  // An order in which the cards given can be turned one after another, each showing when its
  // turn comes (a turned card comes to the front and may cover the next); null if none.
  clickableOrder(cards) {
    const saved = [...this.stack], left = [...cards], order = [];
    try {
      while (left.length) {
        const next = left.findIndex((q) => this.visiblePoint(q));
        if (next < 0) return null;
        order.push(left[next]);
        this.bringToFront(left[next]);
        left.splice(next, 1);
      }
      return order;
    } finally {
      this.stack = saved;
    }
  }

  async turnResolved(picks) {
    for (const p of picks) if (await this.turnedFrame(p)) return false;
    return true;
  }

  // Plays a turn on to `upTo` cards turned: a whole group once all its 7 cards are known, else
  // the cards not seen yet first. Once 7 are turned, returns whether they made a set.
  async playTurn(upTo = 7) {
    const picks = this.picks;
    if (!picks.length)
      for (let g = 0; g < this.groups.length && !picks.length; ++g) {
        const members = this.membersOf(g);
        if (members.length === 7) picks.push(...(this.clickableOrder(members) || []));
      }
    if (picks.length === 7) {
      for (const p of picks) await this.turnCard(p);
    } else {
      const pool = [...this.stack.filter((p) => this.onBoard.has(p) && !this.groupOf.has(p)),
        ...this.stack.filter((p) => this.onBoard.has(p) && this.groupOf.has(p))];
      while (picks.length < upTo) {
        const chosen = pool.find((p) => !picks.includes(p) && this.visiblePoint(p));
        if (chosen === undefined) throw new Error('no card left to pick that shows');
        await this.turnCard(chosen);
        picks.push(chosen);
      }
      if (picks.length < 7) return null;
    }
    this.picks = [];
    const set = picks.every((p) => this.groupOf.get(p) === this.groupOf.get(picks[0]));
    await poll('the turn resolved', 30000, () => this.turnResolved(picks));
    if (set) picks.forEach((p) => this.onBoard.delete(p));
    return set;
  }

  // Plays the game to its end; returns the number of wrong moves.
  async playToTheEnd() {
    let errors = 0, turns = 0;
    while (this.onBoard.size) {
      if (++turns > 12) throw new Error(`the game did not end after ${turns - 1} turns`);
      if (!(await this.playTurn())) ++errors;
    }
    if (this.groups.length !== 4 || (!this.relaid && this.groupOf.size !== 28))
      throw new Error('expected the cards in 4 groups');
    console.log(`played: ${turns} turns, ${errors} wrong moves; face distances: same <= ${
      this.closest.same.toFixed(1)}, different >= ${this.closest.different.toFixed(1)}`);
    return errors;
  }
}

// From the title screen: a whole One Player game of 7 cards per set played by clicks, then `name`
// typed into the high-score panel's name field and Enter. Returns the wrong moves and the list's
// nine rows on the canvas before and after the name went in.
export async function playAndEnterName(page, table, layout, name) {
  const click = (x, y) => page.mouse.click(x, y);
  await pressMenu(page, layout, click, 465, 37);  // 7 cards per set; One Player is chosen from the start
  await pressMenu(page, layout, click, 810, 33);  // Start
  const player = new Player(page, table, layout, click);
  await poll('the cards face down', 30000, () => player.faceDown());
  const wrongMoves = await player.playToTheEnd();
  await poll('the name field', 30000, () => nameFieldReady(page, layout));
  const rows = highScoreRowsAt(layout);
  const before = await canvasRows(page, rows);
  await page.keyboard.type(name, { delay: 60 });
  await page.keyboard.press('Enter');
  let after = null;
  await poll(`${name} at rank 1`, 30000, async () => {
    after = await canvasRows(page, rows);
    return after[0] !== before[0];
  });
  return { wrongMoves, before, after };
}
