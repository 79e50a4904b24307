#include "velorin/LineaCodigos.h"

#include <algorithm>
#include <array>

#include "velorin/Decodificacion.h"
#include "velorin/Patron.h"

namespace velorin {
namespace {

// Un carácter no ASCII en una columna de código nunca iguala a un dígito.
constexpr char cNoAscii = '\x80';

std::optional<std::string> AceptarLineaNoAscii(std::string_view sPatron, std::string_view sBytes) {
    std::string sLinea = DecodificarTexto(sBytes);
    std::array<char, iColumnasCodigos> aCodigos{};
    std::size_t iColumnas = 0;
    std::size_t iByte = 0;
    while (iColumnas < iColumnaNombre && iByte < sLinea.size()) {
        const std::size_t iLargo = LargoCaracterUtf8(sLinea[iByte]);
        if (iColumnas < iColumnasCodigos) {
            aCodigos[iColumnas] = iLargo == 1 ? sLinea[iByte] : cNoAscii;
        }
        ++iColumnas;
        iByte += iLargo;
    }
    const std::size_t iCodigos = std::min(iColumnas, iColumnasCodigos);
    if (!CoincidePatron(sPatron, std::string_view(aCodigos.data(), iCodigos)) ||
        iColumnas < iColumnaNombre) {
        return std::nullopt;
    }
    return sLinea.substr(iByte);
}

} // namespace

std::optional<std::string> AceptarLinea(std::string_view sPatron, std::string_view sBytes) {
    // Camino corto: con las 13 primeras columnas en ASCII, byte y carácter coinciden.
    const std::string_view sCabecera = sBytes.substr(0, iColumnaNombre);
    if (!EsAscii(sCabecera)) {
        return AceptarLineaNoAscii(sPatron, sBytes);
    }
    if (!CoincidePatron(sPatron, sCabecera.substr(0, iColumnasCodigos)) ||
        sBytes.size() < iColumnaNombre) {
        return std::nullopt;
    }
    return DecodificarTexto(sBytes.substr(iColumnaNombre));
}

} // namespace velorin
