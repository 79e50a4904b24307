#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "velorin/FicheroLectura.h"

namespace velorin {

// Lee un fichero línea a línea a través de un búfer, sin cargarlo entero.
// Una línea termina en CR LF o en un CR solo; un LF solo es un carácter más.
class LectorLineas {
public:
    static constexpr std::size_t iTamanoBufer = 256 * 1024;

    explicit LectorLineas(const std::string& sRuta);

    bool Abierto() const { return fichero_.Abierto(); }
    bool Fallido() const { return fichero_.Fallido(); }

    // Siguiente línea sin su terminador; la vista vale hasta la próxima llamada.
    // Devuelve false al final del fichero o tras un fallo de lectura.
    bool LeerLinea(std::string_view& sLinea);

private:
    bool Rellenar();
    bool SaltarLfPendiente();

    FicheroLectura fichero_;
    std::vector<char> bufer_;
    std::size_t iPosicion_ = 0;
    std::size_t iFin_ = 0;
    bool bAgotado_ = false;
    bool bLfPendiente_ = false; // tras un CR, un LF inmediato es parte del terminador
    std::string sPartida_;      // línea que cruza el borde del búfer
};

} // namespace velorin
