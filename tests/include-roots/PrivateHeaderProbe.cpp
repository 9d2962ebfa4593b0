// The cipher's round functions are the crypto library's own: no other target reaches them.
#include "crypto/CastRounds.h"
