/*
 * Adds option bits that exclude the older protocol versions; bits already set stay.
 */
#include "platform/realtime/tls_floor.h"

#include <openssl/ssl.h>

namespace Quendra {

void ApplyTlsFloor(ssl_ctx_st* context) {
    SSL_CTX_set_options(context, SSL_OP_ALL | SSL_OP_NO_SSLv2 | SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1);
}

} // namespace Quendra
