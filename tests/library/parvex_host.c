/* A host program as a foreign developer writes one: plain C, knowing nothing of the library but
 * the four signatures. It loads libParvex.so by path, makes one call and tells what came back.
 *
 *   parvex_host LIBRARY service FOLDER FOLDERLEN OUTFILE   GetServiceXML, the buffer (with its
 *                                                          zero byte) into OUTFILE, FreeStrMem
 *   parvex_host LIBRARY print   FOLDER FOLDERLEN [XMLFILE] PrintXML
 *   parvex_host LIBRARY modal   FOLDER FOLDERLEN [XMLFILE] RunParvexModal
 *   parvex_host LIBRARY free    LEN                        FreeStrMem on memory the library never
 *                                                          handed out
 *
 * FOLDER "NULL" passes a null pointer; FOLDERLEN "-" passes the folder's length in bytes. The
 * program prints one line for service and free, and exits 0 once the library has returned. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef void (*RunParvexModalFn)(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);
typedef void (*PrintXMLFn)(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);
typedef void (*GetServiceXMLFn)(const char* Folder, int32_t FolderLen, char** OutXml, int32_t* OutLen);
typedef void (*FreeStrMemFn)(char* P, int32_t Len);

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
    }
    fflush(stdout);
    dlclose(library);
    return result;
}
