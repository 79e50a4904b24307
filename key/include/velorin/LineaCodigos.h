#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

// Columnas en caracteres: 1 a 12 los códigos, 13 el separador, 14 en adelante el nombre.
inline constexpr std::size_t iColumnasCodigos = 12;
inline constexpr std::size_t iColumnaNombre = 13; // índice desde 0

// Nombre de la especie si la línea (bytes sin terminador) concuerda con el patrón
// y tiene al menos 13 caracteres; en otro caso, nada.
std::optional<std::string> AceptarLinea(std::string_view sPatron, std::string_view sBytes);

} // namespace velorin
