/* The C interface of libParvex.so: the only four functions a host program calls. Texts are passed
 * as a pointer to 8-bit characters and a signed 32-bit length (no terminating zero needed; a
 * length below 1 means "no text"). None of them returns a value, and none lets a failure escape
 * into the caller. */
#ifndef PARVEX_H
#define PARVEX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PARVEX_API __attribute__((visibility("default")))

/* Runs the operator application as a modal window, with an optional XML job loaded first. */
PARVEX_API void RunParvexModal(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);

/* Imports an XML job and prints it without showing the operator window. */
PARVEX_API void PrintXML(const char* Xml, int32_t XmlLen, const char* Folder, int32_t FolderLen);

/* Writes the forwarder's service levels as XML: *OutXml receives a zero-terminated buffer of
 * *OutLen + 1 bytes, which the caller gives back with FreeStrMem. With no text *OutLen is 0 and
 * *OutXml keeps the caller's value; with FolderLen below 1 neither variable is touched. */
PARVEX_API void GetServiceXML(const char* Folder, int32_t FolderLen, char** OutXml, int32_t* OutLen);

/* Frees a buffer from GetServiceXML when Len is 1 or more; does nothing otherwise. */
PARVEX_API void FreeStrMem(char* P, int32_t Len);

#ifdef __cplusplus
}
#endif

#endif
