#include "velorin/LineaCodigos.h"

#include <algorithm>
#include <array>

#include "velorin/Decodificacion.h"

namespace velorin {
namespace {

// Un carácter no ASCII en una columna de código nunca iguala a un dígito.
constexpr char cNoAscii = '\x80';

} // namespace

std::optional<NombreLinea> AceptarLineaNoAscii(const PatronBusqueda& patron,
                                               std::string_view sBytes, std::string& sAuxiliar) {
    sAuxiliar = DecodificarTexto(sBytes);
    std::array<char, iColumnasCodigos> aCodigos{};
    std::size_t iColumnas = 0;
    std::size_t iByte = 0;
    while (iColumnas < iColumnaNombre && iByte < sAuxiliar.size()) {
        const std::size_t iLargo = LargoCaracterUtf8(sAuxiliar[iByte]);
        if (iColumnas < iColumnasCodigos) {
            aCodigos[iColumnas] = iLargo == 1 ? sAuxiliar[iByte] : cNoAscii;
        }
        ++iColumnas;
        iByte += iLargo;
    }
    const std::size_t iCodigos = std::min(iColumnas, iColumnasCodigos);
    if (!patron.Coincide(std::string_view(aCodigos.data(), iCodigos)) ||
        iColumnas < iColumnaNombre) {
        return std::nullopt;
    }
    return NombreLinea{std::string_view(sAuxiliar).substr(iByte), true};
}

std::string_view DecodificarNombre(const NombreLinea& nombre, std::string& sAuxiliar) {
    if (nombre.bDecodificado || EsUtf8Valido(nombre.sTexto)) {
        return nombre.sTexto;
    }
    sAuxiliar = DecodificarWindows1252(nombre.sTexto);
    return sAuxiliar;
}

} // namespace velorin
