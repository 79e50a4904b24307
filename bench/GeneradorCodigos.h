#pragma once

#include <cstddef>
#include <string>

namespace velorin::bench {

// Escribe un fichero de códigos realista de iLineas líneas (varias por especie).
// Devuelve su tamaño en bytes.
std::size_t GenerarFicheroCodigos(const std::string& sRuta, std::size_t iLineas);

} // namespace velorin::bench
