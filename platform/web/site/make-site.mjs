// Puts the browser's site together: the page, the program, its data files, the web-app manifest
// and the service worker, all of one version.
//   node make-site.mjs OUT PROGRAM_DIR PICTURE_DIR SOUND_LIBRARY ICON_DIR FONT_FILE...
// The pictures go into two sets, one fetched per device: the design-size ones, and for screens
// at a larger scale those with the twice-size ones beside them. Each set is one file of the
// pictures back to back; the page's table says where each picture lies in it.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const [out, programDir, pictureDir, soundLibrary, iconDir, ...fontFiles] = process.argv.slice(2);
if (!fontFiles.length) {
  console.error('usage: node make-site.mjs OUT PROGRAM_DIR PICTURE_DIR SOUND_LIBRARY ICON_DIR FONT_FILE...');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'fonts'), { recursive: true });
mkdirSync(join(out, 'icons'), { recursive: true });

const digest = createHash('sha256');
const put = (name, bytes) => {
  writeFileSync(join(out, name), bytes);
  digest.update(name).update(bytes);
  return bytes.length;
};

// What the page writes into the program's file system before it starts: [site file, path, bytes].
const files = [];
const program = ['zandrevo.js', 'zandrevo.wasm'].map((name) => [name, put(name, readFileSync(join(programDir, name)))]);
files.push(['snd.sdl', '/game/snd.sdl', put('snd.sdl', readFileSync(soundLibrary))]);
for (const font of fontFiles) {
  const name = `fonts/${basename(font)}`;
  files.push([name, `/${name}`, put(name, readFileSync(font))]);
}

const pictureNames = readFileSync(join(pictureDir, 'pictures.list'), 'utf8').split('\n').filter(Boolean).sort();
const pictureSet = (name, wanted) => {
  const parts = [];
  const entries = [];
  let offset = 0;
  for (const picture of wanted) {
    const bytes = readFileSync(join(pictureDir, picture));
    entries.push([picture, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  return { file: name, size: put(name, Buffer.concat(parts)), entries };
};
const sets = {
  '1x': pictureSet('pictures-1x.pack', pictureNames.filter((n) => !n.includes('@2x'))),
  '2x': pictureSet('pictures-2x.pack', pictureNames),
};

const icons = [];
for (const size of [48, 128, 256]) {
  const name = `icons/zandrevo-${size}.png`;
  put(name, readFileSync(join(iconDir, `zandrevo-${size}.png`)));
  icons.push({ src: name, sizes: `${size}x${size}`, type: 'image/png' });
}
const manifest = {
  name: 'Zandrevo',
  short_name: 'Zandrevo',
  description: 'A memory card game: find the sets of equal cards.',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  background_color: '#000000',
  theme_color: '#000000',
  icons,
};
put('manifest.webmanifest', JSON.stringify(manifest, null, 2));

digest.update(readFileSync(join(here, 'index.html'))).update(readFileSync(join(here, 'sw.js')));
const version = digest.copy().digest('hex').slice(0, 16);
const table = { version, program, files, sets };
const page = readFileSync(join(here, 'index.html'), 'utf8').replace('__SITE__', JSON.stringify(table));
put('index.html', page);
// The service worker caches what every visit needs at once; the picture set of a device joins
// its cache when the page first fetches it.
// The browser asks for the page, manifest and icons by their plain names; the page asks for the
// rest under its version.
const plain = ['./', 'index.html', 'manifest.webmanifest', ...icons.map((i) => i.src)];
const versioned = [...program.map((p) => p[0]), ...files.map((f) => f[0])];
const worker = readFileSync(join(here, 'sw.js'), 'utf8')
  .replace('__VERSION__', JSON.stringify(version))
  .replace('__PLAIN__', JSON.stringify(plain))
  .replace('__VERSIONED__', JSON.stringify(versioned));
put('sw.js', worker);

// The large files also go out compressed ahead, as NAME.br beside each: a server that made them
// at the first request kept that visitor waiting (the twice-size pictures: 1.4 s here).
for (const name of [...program.map((p) => p[0]), 'snd.sdl', sets['1x'].file, sets['2x'].file]) {
  const bytes = readFileSync(join(out, name));
  writeFileSync(join(out, `${name}.br`), brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 5, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
}
console.log(`site ${version} in ${out}`);
