#include "velorin/BuscarEspecies.h"

#include "velorin/LectorCodigos.h"
#include "velorin/LineaCodigos.h"
#include "velorin/Patron.h"

namespace velorin {
namespace {

ResultadoBusqueda ResultadoSinLectura(EstadoBusqueda estado) {
    ResultadoBusqueda resultado;
    resultado.Estado = estado;
    return resultado;
}

bool RepiteUltima(const std::vector<std::string>& especies, std::string_view sNombre) {
    return !especies.empty() && especies.back() == sNombre;
}

// Las repeticiones se suprimen mirando solo a la entrada anterior. Si los bytes ya
// coinciden con ella, que es UTF-8 válido, su decodificación también: no hace falta hacerla.
void AnadirSiNoRepite(std::vector<std::string>& especies, const NombreLinea& nombre,
                      std::string& sAuxiliar) {
    if (RepiteUltima(especies, nombre.sTexto)) {
        return;
    }
    const std::string_view sNombre = DecodificarNombre(nombre, sAuxiliar);
    if (!RepiteUltima(especies, sNombre)) {
        especies.emplace_back(sNombre);
    }
}

} // namespace

std::string RedactarResumen(std::size_t iEspecies) {
    return "Hay " + std::to_string(iEspecies) + (iEspecies == 1 ? " sóla especie" : " especies") +
           " con esas características : ";
}

ResultadoBusqueda BuscarEspecies(const PosicionesLista& aPosiciones, const std::string& sRuta) {
    const PatronBusqueda patron(ConstruirPatron(aPosiciones));
    LectorCodigos lector(sRuta);
    if (!lector.Abierto()) {
        return ResultadoSinLectura(EstadoBusqueda::FicheroNoAbierto);
    }

    ResultadoBusqueda resultado;
    std::string_view sLinea;
    std::string sAuxiliar;
    while (lector.LeerLinea(sLinea)) {
        if (const std::optional<NombreLinea> nombre = AceptarLinea(patron, sLinea, sAuxiliar)) {
            AnadirSiNoRepite(resultado.Especies, *nombre, sAuxiliar);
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
