#include "game_content.h"

#include "engine/content_files.h"

QUrl GameContent::url(const QString& relativePath) const { return files_.url(relativePath); }
