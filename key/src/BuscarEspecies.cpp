#include "velorin/BuscarEspecies.h"

#include "velorin/Decodificacion.h"
#include "velorin/LectorLineas.h"
#include "velorin/LineaCodigos.h"
#include "velorin/Patron.h"

namespace velorin {
namespace {

std::string_view QuitarMarcaUtf8(std::string_view sLinea) {
    if (sLinea.starts_with(sMarcaUtf8)) {
        sLinea.remove_prefix(sMarcaUtf8.size());
    }
    return sLinea;
}

ResultadoBusqueda ResultadoSinLectura(EstadoBusqueda estado) {
    ResultadoBusqueda resultado;
    resultado.Estado = estado;
    return resultado;
}

} // namespace

std::string RedactarResumen(std::size_t iEspecies) {
    return "Hay " + std::to_string(iEspecies) + (iEspecies == 1 ? " sóla especie" : " especies") +
           " con esas características : ";
}

ResultadoBusqueda BuscarEspecies(const PosicionesLista& aPosiciones, const std::string& sRuta) {
    const std::string sPatron = ConstruirPatron(aPosiciones);
    LectorLineas lector(sRuta);
    if (!lector.Abierto()) {
        return ResultadoSinLectura(EstadoBusqueda::FicheroNoAbierto);
    }

    ResultadoBusqueda resultado;
    std::string_view sLinea;
    bool bPrimera = true;
    while (lector.LeerLinea(sLinea)) {
        if (bPrimera) {
            sLinea = QuitarMarcaUtf8(sLinea);
            bPrimera = false;
        }
        std::optional<std::string> sNombre = AceptarLinea(sPatron, sLinea);
        // Las repeticiones se suprimen mirando solo a la entrada anterior.
        if (sNombre && (resultado.Especies.empty() || resultado.Especies.back() != *sNombre)) {
            resultado.Especies.push_back(std::move(*sNombre));
        }
    }
    if (lector.Fallido()) {
        return ResultadoSinLectura(EstadoBusqueda::FalloLectura);
    }

    resultado.iEspecies = resultado.Especies.size();
    if (resultado.iEspecies == 0) {
        resultado.Especies.emplace_back(sAvisoSinEspecies);
    } else {
        resultado.sResumen = RedactarResumen(resultado.iEspecies);
    }
    return resultado;
}

} // namespace velorin
