// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Serves the built page from localhost, as any static host would: files, no
// server code. `node seite/dienst.mjs [FOLDER] [PORT]` (default
// build/web/seite and 8000); the browser tests start it on a free port.
// Every request is hostile until read: only GET and HEAD, only files that
// really lie inside the folder (no way out by `..`, an encoded slash or a
// symbolic link), and a malformed path is answered, not fatal.
import { createReadStream } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, isAbsolute, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createGzip } from 'node:zlib';

const ARTEN = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
};

// The page's policy stands in its index.html (for hosts that send no
// headers): its own scripts, its worker and its WebAssembly, nothing from
// elsewhere. The server sends the same as a header, with what only a header
// can say: no other site may frame the page.
async function sicherheitsregeln(wurzel) {
    try {
        const seite = await readFile(join(wurzel, 'index.html'), 'utf8');
        const regeln = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(seite);
        if (regeln) return `${regeln[1]}; frame-ancestors 'none'`;
    } catch {}
    return "default-src 'self'; frame-ancestors 'none'";
}

// Text and WebAssembly shrink to a third or less: sent compressed where the
// browser takes it.
const PACKBAR = new Set(['.html', '.js', '.mjs', '.css', '.wasm', '.svg', '.json', '.webmanifest']);

function antworte(antwort, koepfe, status, text, weitere = {}) {
    antwort.writeHead(status, {
        ...koepfe,
        'Content-Type': 'text/plain; charset=utf-8',
        ...weitere,
    });
    antwort.end(`${text}\n`);
}

// The file a path names, by its real path inside WURZEL (itself a real
// path), or null.
async function dateiFuer(wurzel, url) {
    let pfad;
    try {
        pfad = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    } catch {
        return undefined; // malformed
    }
    if (pfad.includes('\0')) return undefined;
    try {
        const echt = await realpath(join(wurzel, pfad.endsWith('/') ? `${pfad}index.html` : pfad));
        const drin = relative(wurzel, echt);
        if (drin === '..' || drin.startsWith(`..${sep}`) || isAbsolute(drin)) return null;
        return (await stat(echt)).isFile() ? echt : null;
    } catch {
        return null;
    }
}

export async function diene(ordner, port = 0) {
    const wurzel = await realpath(resolve(ordner));
    const koepfe = {
        'Content-Security-Policy': await sicherheitsregeln(wurzel),
        'X-Content-Type-Options': 'nosniff',
        'Referrer-Policy': 'no-referrer',
    };
    const server = createServer(async (anfrage, antwort) => {
        if (anfrage.method !== 'GET' && anfrage.method !== 'HEAD')
            return antworte(antwort, koepfe, 405, 'method not allowed', { Allow: 'GET, HEAD' });
        const datei = await dateiFuer(wurzel, anfrage.url);
        if (datei === undefined) return antworte(antwort, koepfe, 400, 'bad request');
        if (datei === null) return antworte(antwort, koepfe, 404, 'not found');
        const art = extname(datei);
        const packen =
            PACKBAR.has(art) && /\bgzip\b/.test(anfrage.headers['accept-encoding'] ?? '');
        antwort.writeHead(200, {
            ...koepfe,
            'Content-Type': ARTEN[art] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
            Vary: 'Accept-Encoding',
            ...(packen ? { 'Content-Encoding': 'gzip' } : {}),
        });
        if (anfrage.method === 'HEAD') return antwort.end();
        const quelle = createReadStream(datei);
        quelle.on('error', () => antwort.destroy());
        if (packen) quelle.pipe(createGzip()).pipe(antwort);
        else quelle.pipe(antwort);
    });
    // A client that sends garbage gets its socket closed, not the server.
    server.on('clientError', (_fehler, socket) => socket.destroy());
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
