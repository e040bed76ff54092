// Where the game's controls lie on the canvas, worked out as the game does: the scale rule on the
// canvas's device pixels, the placement of the panels around the centre, and design pixels to
// device pixels (the first device pixel at or after x * f).
export function layoutFor(width, height) {
  const widthDecides = width * 768 <= height * 1024;
  let [num, den] = widthDecides ? [width, 1024] : [height, 768];
  if (num >= den && num * 4 < den * 5) [num, den] = [1, 1];
  const logicalW = Math.floor((width * den) / num), logicalH = Math.floor((height * den) / num);
  const panelLeft = Math.floor(logicalW / 2) - 500, panelTop = Math.floor(logicalH / 2) - 276 + 20;
  const device = (x) => Math.ceil((x * num) / den);
  return {
    factor: num / den,
    device,
    board: { x: panelLeft, y: panelTop },
    menu: { x: panelLeft, y: panelTop - 43 },
    highScore: { x: Math.floor(logicalW / 2) - 265, y: Math.floor(logicalH / 2) - 141 - 50 },
    // A design point as a point of the page (device pixels over the pixel ratio).
    at: (x, y, ratio = 1) => ({ x: device(x) / ratio, y: device(y) / ratio }),
  };
}

// The average colour of a design rectangle on the canvas.
export async function averageColour(page, layout, x, y, w, h) {
  const [dx, dy, dw, dh] = [layout.device(x), layout.device(y), layout.device(x + w) - layout.device(x),
    layout.device(y + h) - layout.device(y)];
  return page.evaluate((dx, dy, dw, dh) => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(dx, dy, dw, dh).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += d[i + c];
    return sum.map((s) => s / (d.length / 4));
  }, dx, dy, dw, dh);
}

// The title screen is up once the gold start picture shows on the menu bar.
export async function titleShows(page, layout) {
  const [r, g, b] = await averageColour(page, layout, layout.menu.x + 795, layout.menu.y + 26, 30, 14);
  return r > 120 && g > 80 && b < 110;
}

// An error box shows: a run of its navy title bar somewhere on the canvas.
export function errorBoxShows(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let y = 0; y < c.height; y += 3) {
      let run = 0;
      for (let x = 0; x < c.width; ++x) {
        const i = (y * c.width + x) * 4;
        run = d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 128 ? run + 1 : 0;
        if (run >= 100) return true;
      }
    }
    return false;
  });
}

// Presses a point of the menu bar, in design pixels from its corner.
export async function pressMenu(page, layout, press, x, y) {
  const ratio = await page.evaluate(() => window.devicePixelRatio || 1);
  const at = layout.at(layout.menu.x + x, layout.menu.y + y, ratio);
  await press(at.x, at.y);
}

// The device pixel at a design point is white.
export async function whiteAt(page, layout, x, y) {
  const [dx, dy] = [layout.device(x), layout.device(y)];
  const d = await page.evaluate((dx, dy) =>
    Array.from(document.getElementById('canvas').getContext('2d').getImageData(dx, dy, 1, 1).data), dx, dy);
  return d[0] === 255 && d[1] === 255 && d[2] === 255;
}

// The high-score panel's name field turns white once it takes a name.
export function nameFieldReady(page, layout) {
  return whiteAt(page, layout, layout.highScore.x + 171 + 100, layout.highScore.y + 250 + 10);
}

// The nine rows of the high-score list, each a device rectangle.
export function highScoreRowsAt(layout) {
  const x = layout.highScore.x + 104 + 16, y = layout.highScore.y + 56 + 2, d = layout.device;
  return Array.from({ length: 9 }, (_, k) => ({
    x: d(x), y: d(y + 16 * k), w: d(x + 289) - d(x), h: d(y + 16 * k + 16) - d(y + 16 * k) }));
}

// The canvas's pixels in each of `rects`, each as one string to compare.
export function canvasRows(page, rects) {
  return page.evaluate((rects) => {
    const context = document.getElementById('canvas').getContext('2d');
    return rects.map((r) => Array.from(context.getImageData(r.x, r.y, r.w, r.h).data).join(','));
  }, rects);
}
