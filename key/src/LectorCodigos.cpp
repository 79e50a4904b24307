// SPDX-FileCopyrightText: 2026 Los autores de Velorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "velorin/LectorCodigos.h"

#include <algorithm>

#include "FicheroLectura.h"
#include "velorin/Decodificacion.h"

namespace velorin {

LectorCodigos::LectorCodigos(const std::filesystem::path& ruta)
    : fichero_(std::make_unique<FicheroLectura>(ruta)) {
    if (fichero_->Abierto()) {
        bufer_.resize(iTamanoBufer + iHolgura);
    }
}

LectorCodigos::~LectorCodigos() = default;

bool LectorCodigos::Abierto() const {
    return fichero_->Abierto();
}

bool LectorCodigos::Fallido() const {
    return fichero_->Fallido();
}

const IdentidadFichero& LectorCodigos::LeerIdentidad() const {
    return fichero_->LeerIdentidad();
}

void LectorCodigos::QuitarMarcaUtf8(std::string_view& sLinea) {
    if (sLinea.starts_with(sMarcaUtf8)) {
        sLinea.remove_prefix(sMarcaUtf8.size());
    }
}

bool ComprobarApertura(const std::filesystem::path& ruta) {
    return FicheroLectura(ruta).Abierto();
}

bool LectorCodigos::Rellenar() {
    if (iPosicion_ < iFin_) {
        return true;
    }
    if (bAgotado_) {
        return false;
    }
    iPosicion_ = 0;
    iFin_ = LeerBloque();
    bAgotado_ = iFin_ == 0;
    iBloque_ = 0;
    if (bAgotado_) {
        iMascara_ = 0;
        return false;
    }
    CalcularMascara();
    return true;
}

std::size_t LectorCodigos::LeerBloque() {
    if (codificacion_ == Codificacion::Bytes) {
        return fichero_->Leer(bufer_.data(), iTamanoBufer);
    }
    if (codificacion_ == Codificacion::PorVer) {
        // Los dos primeros bytes dicen si es UTF-16; solo entonces hace falta crudo_.
        std::size_t iPrimeros = 0;
        while (iPrimeros < 2) {
            const std::size_t iLeidos = fichero_->Leer(bufer_.data() + iPrimeros, 2 - iPrimeros);
            if (iLeidos == 0) {
                break;
            }
            iPrimeros += iLeidos;
        }
        const std::string_view sMarca(bufer_.data(), iPrimeros);
        codificacion_ = sMarca == "\xFF\xFE"   ? Codificacion::Utf16Le
                        : sMarca == "\xFE\xFF" ? Codificacion::Utf16Be
                                               : Codificacion::Bytes;
        if (codificacion_ == Codificacion::Bytes) {
            return iPrimeros + (iPrimeros == 0 ? 0
                                               : fichero_->Leer(bufer_.data() + iPrimeros,
                                                                iTamanoBufer - iPrimeros));
        }
        crudo_.resize(std::max<std::size_t>(iTamanoBufer, 4));
        std::copy_n(bufer_.data(), iPrimeros, crudo_.data());
        iCrudo_ = iPrimeros;
    }
    return LeerBloqueUtf16();
}

namespace {

void AnadirUtf8(char*& pDestino, char32_t c) {
    if (c < 0x80) {
        *pDestino++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *pDestino++ = static_cast<char>(0xC0 | (c >> 6));
        *pDestino++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *pDestino++ = static_cast<char>(0xE0 | (c >> 12));
        *pDestino++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *pDestino++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *pDestino++ = static_cast<char>(0xF0 | (c >> 18));
        *pDestino++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *pDestino++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *pDestino++ = static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// Unidades de UTF-16 a UTF-8 en el búfer. Cada unidad da a lo sumo 3 bytes (un par de
// sustitutos, 4 por 2 unidades): se leen las que caben. Un byte suelto o un sustituto alto
// al final de lo leído esperan a la lectura siguiente; al final del fichero, un sustituto
// sin pareja o un byte suelto dan U+FFFD.
std::size_t LectorCodigos::LeerBloqueUtf16() {
    const std::size_t iCaben = std::max<std::size_t>((iTamanoBufer / 3) & ~std::size_t{1}, 4);
    if (iCrudo_ < iCaben) {
        iCrudo_ += fichero_->Leer(crudo_.data() + iCrudo_, iCaben - iCrudo_);
    }
    const bool bFinal = iCrudo_ < iCaben; // el fichero no dio más
    const bool bLe = codificacion_ == Codificacion::Utf16Le;
    const auto unidad = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(crudo_[i]);
        const auto b = static_cast<unsigned char>(crudo_[i + 1]);
        return static_cast<char32_t>(bLe ? a | (b << 8) : (a << 8) | b);
    };
    char* pDestino = bufer_.data();
    const char* pLimite = bufer_.data() + iTamanoBufer;
    std::size_t i = 0;
    while (i + 2 <= iCrudo_ && pDestino + 4 <= pLimite) {
        char32_t c = unidad(i);
        std::size_t iUnidades = 1;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 4 > iCrudo_ && !bFinal) {
                break; // su pareja llega en la lectura siguiente
            }
            const char32_t cBajo = i + 4 <= iCrudo_ ? unidad(i + 2) : 0;
            if (cBajo >= 0xDC00 && cBajo <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (cBajo - 0xDC00);
                iUnidades = 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AnadirUtf8(pDestino, c);
        i += 2 * iUnidades;
    }
    if (bFinal && i + 1 == iCrudo_ && pDestino + 3 <= pLimite) {
        AnadirUtf8(pDestino, 0xFFFD);
        ++i;
    }
    std::copy(crudo_.data() + i, crudo_.data() + iCrudo_, crudo_.data());
    iCrudo_ -= i;
    return static_cast<std::size_t>(pDestino - bufer_.data());
}

bool LectorCodigos::SaltarLfPendiente() {
    if (!Rellenar()) {
        return false;
    }
    if (bLfPendiente_) {
        bLfPendiente_ = false;
        if (bufer_[iPosicion_] == '\n') {
            ++iPosicion_;
            return Rellenar();
        }
    }
    return true;
}

void LectorCodigos::AnadirPartida(const char* pInicio, std::size_t iTamano) {
    // Se guarda hasta un byte más del máximo: lo justo para saber que lo pasa.
    const std::size_t iLimite =
        iLargoMaximo_ == static_cast<std::size_t>(-1) ? iLargoMaximo_ : iLargoMaximo_ + 1;
    const std::size_t iCaben = sPartida_.size() >= iLimite ? 0 : iLimite - sPartida_.size();
    sPartida_.append(pInicio, std::min(iTamano, iCaben));
}

bool LectorCodigos::LeerLineaPartida(std::string_view& sLinea) {
    // La prueba del final va antes de cada lectura: el terminador final no abre otra línea.
    if (!SaltarLfPendiente()) {
        return false;
    }
    bool bPartida = false;
    sPartida_.clear();
    for (;;) {
        const char* pInicio = bufer_.data() + iPosicion_;
        const std::size_t iQuedan = iFin_ - iPosicion_;
        if (const char* pCr = SiguienteCr()) {
            iPosicion_ += static_cast<std::size_t>(pCr - pInicio) + 1;
            bLfPendiente_ = true;
            if (!bPartida) {
                sLinea = std::string_view(pInicio, static_cast<std::size_t>(pCr - pInicio));
                return true;
            }
            AnadirPartida(pInicio, static_cast<std::size_t>(pCr - pInicio));
            sLinea = sPartida_;
            return true;
        }
        AnadirPartida(pInicio, iQuedan);
        bPartida = true;
        iPosicion_ = iFin_;
        if (!Rellenar()) {
            // La última línea no necesita terminador.
            sLinea = sPartida_;
            return !Fallido();
        }
    }
}

} // namespace velorin
