#include "velorin/Patron.h"

namespace velorin {

std::string ConstruirPatron(const PosicionesLista& aPosiciones) {
    std::string sPatron;
    sPatron.reserve(NumeroCaracteristicas);
    for (int k = 0; k < NumeroCaracteristicas; ++k) {
        sPatron.push_back(
            CodificarPosicion(k, aPosiciones[static_cast<std::size_t>(k)]).value_or('*'));
    }
    return sPatron;
}

bool CoincidePatron(std::string_view sPatron, std::string_view sCodigos) {
    for (std::size_t j = 0; j < sPatron.size(); ++j) {
        if (sPatron[j] != '*' && (j >= sCodigos.size() || sCodigos[j] != sPatron[j])) {
            return false;
        }
    }
    return true;
}

} // namespace velorin
