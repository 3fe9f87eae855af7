#include <engine/particles/Emitter.h>
