#pragma once

#define IDS_IMAGE_FORMAT_NOT_ALLOWED 203
#define IDS_IMAGE_FILE_NOT_FOUND 204
#define IDS_IMAGE_FILE_CORRUPT 205
#define IDS_UNABLE_TO_SAVE_IMAGES 206
#define IDS_CANNOT_LOAD_IMAGE 569
#define IDS_IMAGE_STREAM_UNREADABLE 600
#define IDS_CANNOT_PLAY_METAFILE 601

// The applications whose OLE items keep their proportions. The ids up to the last are reserved for more of them.
#define IDS_FIRST_FIXED_ASPECT_APPLICATION 494
#define IDS_LAST_FIXED_ASPECT_APPLICATION 542
