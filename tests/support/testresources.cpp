// Compiled-in resources live in a static library: the linker drops them
// unless something names their initialiser.
#include <QtGlobal>

void mavrelTestInitResources()
{
    Q_INIT_RESOURCE(skin);
}
