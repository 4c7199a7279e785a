/* A host program linked against libParvex.so when it was built: the library stays loaded until
 * the program ends. It reads the service levels once and prints what came back, through a
 * buffered standard output that is written out only at exit.
 *
 *   parvex_linked_host FOLDER */
#include "Parvex.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: parvex_linked_host FOLDER\n");
        return 2;
    }
    char* outXml = NULL;
    int32_t outLen = 0;
    GetServiceXML(argv[1], (int32_t)strlen(argv[1]), &outXml, &outLen);
    printf("OutLen=%d\n", (int)outLen);
    FreeStrMem(outXml, outLen);
    return 0;
}
