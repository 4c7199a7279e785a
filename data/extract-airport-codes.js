// Prints the IATA codes of the airport-data-js package as airport-codes.csv: a header line
// "code", then one three-letter code a line, sorted, without duplicates. Run by
// update-reference-data.sh with the package installed in a temporary folder.
'use strict';

const airports = require('airport-data-js');

// Below this the package is not what it was when the list was made: refuse to write it.
const MINIMUM_CODES = 9000;

(async () => {
  const all = await airports.findAirports({});
  const total = await airports.getAirportCount({});
  if (all.length !== total) {
    throw new Error(`findAirports gave ${all.length} airports of ${total}`);
  }
  // IATA location codes are three letters; the package holds a few that are not.
  const codes = [...new Set(all.map((a) => (a.iata || '').trim().toUpperCase()))]
    .filter((code) => /^[A-Z]{3}$/.test(code))
    .sort();
  if (codes.length < MINIMUM_CODES) {
    throw new Error(`only ${codes.length} airport codes found`);
  }
  process.stdout.write(['code', ...codes].join('\n') + '\n');
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
