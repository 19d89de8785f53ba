// Parses an M3U file with the npm parser and prints how many entries it found: the reference
// side of bench/m3u-process.
const fs = require('fs');
const parser = require('iptv-playlist-parser');

const result = parser.parse(fs.readFileSync(process.argv[2], 'utf8'));
console.log(JSON.stringify({ items: result.items.length }));
