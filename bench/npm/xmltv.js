// Parses an XMLTV guide with the npm parser and prints how many channels and programmes it found:
// the reference side of bench_guide.
const fs = require('fs');
const { parseXmltv } = require('@iptv/xmltv');

const guide = parseXmltv(fs.readFileSync(process.argv[2], 'utf8'));
console.log(JSON.stringify({ channels: (guide.channels || []).length, programmes: (guide.programmes || []).length }));
