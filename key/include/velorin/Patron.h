#pragma once

#include <string>
#include <string_view>

#include "velorin/CatalogoCaracteristicas.h"

namespace velorin {

// Doce caracteres: "*" sin respuesta o el dígito de la opción elegida.
// Lanza std::out_of_range ante una posición fuera de la lista de su característica.
std::string ConstruirPatron(const PosicionesLista& aPosiciones);

// sCodigos: las columnas 1 a 12 de una línea (menos si es más corta).
// Una posición sin carácter solo concuerda con "*".
bool CoincidePatron(std::string_view sPatron, std::string_view sCodigos);

} // namespace velorin
