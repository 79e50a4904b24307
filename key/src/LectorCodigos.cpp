#include "velorin/LectorCodigos.h"

#include "velorin/Decodificacion.h"

namespace velorin {

bool LectorCodigos::LeerLinea(std::string_view& sLinea) {
    if (!lector_.LeerLinea(sLinea)) {
        return false;
    }
    if (++iLinea_ == 1 && sLinea.starts_with(sMarcaUtf8)) {
        sLinea.remove_prefix(sMarcaUtf8.size());
    }
    return true;
}

} // namespace velorin
