/* A host program as a foreign developer writes one: plain C, knowing nothing of the library but
 * the four signatures. It loads libParvex.so by path, makes one call and tells what came back.
 *
 *   parvex_host LIBRARY service FOLDER FOLDERLEN OUTFILE   GetServiceXML, the buffer (with its
 *                                                          zero byte) into OUTFILE, FreeStrMem
 *   parvex_host LIBRARY print   FOLDER FOLDERLEN [XMLFILE] PrintXML
 *   parvex_host LIBRARY modal   FOLDER FOLDERLEN [XMLFILE] RunParvexModal
 *   parvex_host LIBRARY free    LEN                        FreeStrMem on memory the library never
 *                                                          handed out
 *   parvex_host LIBRARY race    service|print FOLDER FOLDERLEN [XMLFILE]
 *                                                          two threads make their first call at
 *                                                          once (service prints a line for each)
 *
 * FOLDER "NULL" passes a null pointer; FOLDERLEN "-" passes the folder's length in bytes. The
 * program prints one line for service and free, and exits 0 once the library has returned. With
 * PARVEX_HOST_KEEP_LOADED set it keeps the library loaded and leaves its output buffered until it
 * exits, as most hosts do.
 *
 * With the stand-in SQLite client pausing_sqlite.c in the host folder, a call can be held at a
 * point while the host acts: PARVEX_HOST_PAUSE_AT names the point ("open" or "commit"), and at its
 * first pass the host
 *   - with PARVEX_HOST_SECOND_FOLDER set, calls GetServiceXML on that folder from a thread of its
 *     own and prints "second: " and the line of a service call once that call has returned;
 *   - in a race, waits until the other thread's call has returned;
 *   - with PARVEX_HOST_WAIT set, prints "paused" and waits for a line on its standard input. */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void (*RunParvexModalFn)(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);
typedef void (*PrintXMLFn)(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);
typedef void (*GetServiceXMLFn)(const char* Folder, int32_t FolderLen, char** OutXml, int32_t* OutLen);
typedef void (*FreeStrMemFn)(char* P, int32_t Len);

/* The library, for calls made while another call is paused. */
static void* loadedLibrary;

static void* entry(void* library, const char* name)
{
    void* address = dlsym(library, name);
    if (!address) {
        fprintf(stderr, "parvex_host: no export %s\n", name);
        exit(3);
    }
    return address;
}

static const char* folderArg(const char* text)
{
    return strcmp(text, "NULL") == 0 ? NULL : text;
}

static int32_t lengthArg(const char* text, const char* folder)
{
    if (strcmp(text, "-") == 0)
        return folder ? (int32_t)strlen(folder) : 0;
    return (int32_t)strtol(text, NULL, 10);
}

/* The whole file, or NULL with length 0 when none is named. */
static char* readJob(const char* path, int32_t* length)
{
    *length = 0;
    if (!path)
        return NULL;
    FILE* file = fopen(path, "rb");
    if (!file) {
        fprintf(stderr, "parvex_host: cannot read %s\n", path);
        exit(2);
    }
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* text = malloc(size > 0 ? (size_t)size : 1);
    *length = (int32_t)fread(text, 1, (size_t)size, file);
    fclose(file);
    return text;
}

static int service(void* library, const char* folder, int32_t folderLen, const char* outFile)
{
    GetServiceXMLFn getServiceXml = (GetServiceXMLFn)entry(library, "GetServiceXML");
    FreeStrMemFn freeStrMem = (FreeStrMemFn)entry(library, "FreeStrMem");
    /* Values the library must leave alone when it produces no text. */
    char sentinel = 0;
    char* outXml = &sentinel;
    int32_t outLen = -7;
    getServiceXml(folder, folderLen, &outXml, &outLen);
    printf("OutLen=%d OutXml=%s\n", (int)outLen, outXml == &sentinel ? "untouched" : "set");
    if (outLen > 0) {
        FILE* file = fopen(outFile, "wb");
        if (!file || fwrite(outXml, 1, (size_t)outLen + 1, file) != (size_t)outLen + 1)
            return 2;
        fclose(file);
    }
    freeStrMem(outXml, outLen);
    return 0;
}

static int job(void* library, const char* name, const char* folder, int32_t folderLen, const char* jobFile)
{
    PrintXMLFn call = (PrintXMLFn)entry(library, name);
    int32_t jobLen = 0;
    char* jobText = readJob(jobFile, &jobLen);
    call(jobText, jobLen, folder, folderLen);
    free(jobText);
    return 0;
}

/* The calls of a race that have returned. */
static pthread_mutex_t raceMutex = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t raceReturned = PTHREAD_COND_INITIALIZER;
static int racing;
static int raceCallsReturned;

static void* secondService(void* folder)
{
    char sentinel = 0;
    char* outXml = &sentinel;
    int32_t outLen = -7;
    ((GetServiceXMLFn)entry(loadedLibrary, "GetServiceXML"))(folder, (int32_t)strlen(folder), &outXml, &outLen);
    printf("second: OutLen=%d OutXml=%s\n", (int)outLen, outXml == &sentinel ? "untouched" : "set");
    ((FreeStrMemFn)entry(loadedLibrary, "FreeStrMem"))(outXml, outLen);
    return NULL;
}

/* Called by the stand-in SQLite client at its points (see the top of this file). */
void parvex_host_pause(const char* where)
{
    static int paused;
    const char* at = getenv("PARVEX_HOST_PAUSE_AT");
    if (!at || strcmp(at, where) != 0 || __atomic_exchange_n(&paused, 1, __ATOMIC_SEQ_CST))
        return;
    const char* secondFolder = getenv("PARVEX_HOST_SECOND_FOLDER");
    if (secondFolder) {
        pthread_t thread;
        pthread_create(&thread, NULL, secondService, (void*)secondFolder);
        pthread_join(thread, NULL);
    }
    pthread_mutex_lock(&raceMutex);
    while (racing && raceCallsReturned == 0)
        pthread_cond_wait(&raceReturned, &raceMutex);
    pthread_mutex_unlock(&raceMutex);
    if (getenv("PARVEX_HOST_WAIT")) {
        char line[16];
        printf("paused\n");
        fflush(stdout);
        if (!fgets(line, sizeof line, stdin))
            return;
    }
}

/* One call of a race: the same call, on its own thread, released together with the other. */
struct RaceCall {
    void* library;
    int service;
    const char* folder;
    int32_t folderLen;
    char* jobText;
    int32_t jobLen;
    pthread_barrier_t* start;
    int32_t outLen;
    int set;
};

static void* raceCall(void* argument)
{
    struct RaceCall* call = argument;
    pthread_barrier_wait(call->start);
    if (call->service) {
        char sentinel = 0;
        char* outXml = &sentinel;
        call->outLen = -7;
        ((GetServiceXMLFn)entry(call->library, "GetServiceXML"))(call->folder, call->folderLen, &outXml, &call->outLen);
        call->set = outXml != &sentinel;
        ((FreeStrMemFn)entry(call->library, "FreeStrMem"))(outXml, call->outLen);
    } else {
        ((PrintXMLFn)entry(call->library, "PrintXML"))(call->jobText, call->jobLen, call->folder, call->folderLen);
    }
    pthread_mutex_lock(&raceMutex);
    ++raceCallsReturned;
    pthread_cond_broadcast(&raceReturned);
    pthread_mutex_unlock(&raceMutex);
    return NULL;
}

static int race(void* library, const char* which, const char* folder, int32_t folderLen, const char* jobFile)
{
    pthread_barrier_t start;
    pthread_barrier_init(&start, NULL, 2);
    struct RaceCall calls[2];
    pthread_t threads[2];
    int32_t jobLen = 0;
    char* jobText = readJob(jobFile, &jobLen);
    racing = 1;
    for (int i = 0; i < 2; ++i) {
        struct RaceCall call = {library, strcmp(which, "service") == 0, folder, folderLen, jobText, jobLen, &start, 0, 0};
        calls[i] = call;
        pthread_create(&threads[i], NULL, raceCall, &calls[i]);
    }
    for (int i = 0; i < 2; ++i)
        pthread_join(threads[i], NULL);
    if (calls[0].service)
        for (int i = 0; i < 2; ++i)
            printf("OutLen=%d OutXml=%s\n", (int)calls[i].outLen, calls[i].set ? "set" : "untouched");
    free(jobText);
    return 0;
}

static int freeForeign(void* library, int32_t len)
{
    FreeStrMemFn freeStrMem = (FreeStrMemFn)entry(library, "FreeStrMem");
    /* Memory of the host's own: freeing it would abort the host. */
    char* own = malloc(16);
    char onStack[16] = "not the library";
    freeStrMem(own, len);
    freeStrMem(onStack, len);
    freeStrMem(NULL, len);
    free(own);
    printf("FreeStrMem returned\n");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: parvex_host LIBRARY service|print|modal|free ...\n");
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "parvex_host: %s\n", dlerror());
        return 3;
    }
    loadedLibrary = library;
    const char* call = argv[2];
    int result = 2;
    if (strcmp(call, "free") == 0) {
        result = freeForeign(library, lengthArg(argv[3], NULL));
    } else if (argc >= 5) {
        const char* folder = folderArg(argv[3]);
        int32_t folderLen = lengthArg(argv[4], folder);
        const char* extra = argc >= 6 ? argv[5] : NULL;
        if (strcmp(call, "service") == 0 && extra)
            result = service(library, folder, folderLen, extra);
        else if (strcmp(call, "print") == 0)
            result = job(library, "PrintXML", folder, folderLen, extra);
        else if (strcmp(call, "modal") == 0)
            result = job(library, "RunParvexModal", folder, folderLen, extra);
        else if (strcmp(call, "race") == 0 && argc >= 6)
            result = race(library, argv[3], folderArg(argv[4]), lengthArg(argv[5], folderArg(argv[4])), argc >= 7 ? argv[6] : NULL);
    }
    if (getenv("PARVEX_HOST_KEEP_LOADED"))
        return result;
    fflush(stdout);
    dlclose(library);
    return result;
}
