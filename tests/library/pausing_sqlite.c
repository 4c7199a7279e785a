/* A stand-in for the SQLite client of a host folder, for host programs that act while a call of
 * the library is at a known point. It forwards everything to the system's SQLite, on which it
 * depends, and first calls the host program's function parvex_host_pause(where), when the program
 * exports one: where is "open" when a connection is being opened (the call holds its lock) and
 * "commit" when a COMMIT is being prepared (the call holds a write transaction). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <sqlite3.h>
#include <strings.h>

typedef void (*PauseFn)(const char* where);
typedef int (*OpenFn)(const char*, sqlite3**, int, const char*);
typedef int (*PrepareFn)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);

static void pauseAt(const char* where)
{
    PauseFn pause = (PauseFn)dlsym(RTLD_DEFAULT, "parvex_host_pause");
    if (pause)
        pause(where);
}

int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs)
{
    pauseAt("open");
    return ((OpenFn)dlsym(RTLD_NEXT, "sqlite3_open_v2"))(filename, db, flags, vfs);
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail)
{
    if (sql && (bytes < 0 || bytes >= 6) && strncasecmp(sql, "COMMIT", 6) == 0)
        pauseAt("commit");
    return ((PrepareFn)dlsym(RTLD_NEXT, "sqlite3_prepare_v2"))(db, sql, bytes, statement, tail);
}
