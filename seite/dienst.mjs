// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Serves the built page from localhost, as any static host would: files, no
// server code. `node seite/dienst.mjs [FOLDER] [PORT]` (default
// build/web/seite and 8000); the browser tests start it on a free port.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const ARTEN = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

export function diene(ordner, port = 0) {
    const wurzel = resolve(ordner);
    const server = createServer(async (anfrage, antwort) => {
        const pfad = decodeURIComponent(new URL(anfrage.url, 'http://localhost').pathname);
        const datei = normalize(join(wurzel, pfad.endsWith('/') ? `${pfad}index.html` : pfad));
        try {
            if (!datei.startsWith(wurzel)) throw new Error('outside');
            const inhalt = await readFile(datei);
            antwort.writeHead(200, {
                'Content-Type': ARTEN[extname(datei)] ?? 'application/octet-stream',
            });
            antwort.end(inhalt);
        } catch {
            antwort.writeHead(404, { 'Content-Type': 'text/plain' });
            antwort.end('not found\n');
        }
    });
    return new Promise((fertig) => {
        server.listen(port, '127.0.0.1', () =>
            fertig({ server, url: `http://127.0.0.1:${server.address().port}/` }),
        );
    });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const hier = fileURLToPath(new URL('.', import.meta.url));
    const ordner = process.argv[2] ?? join(hier, '..', 'build', 'web', 'seite');
    const { url } = await diene(ordner, Number(process.argv[3] ?? 8000));
    console.log(`wabe3: ${url}`);
}
