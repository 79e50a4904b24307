// SPDX-FileCopyrightText: 2026 Los autores de Velorin
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoriaMonticulo.h"

#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::size_t iActual = 0;
std::size_t iPico = 0;

void* Reservar(std::size_t iBytes, std::size_t iAlineacion = 0) {
    // aligned_alloc quiere un tamaño múltiplo de la alineación (y no nulo).
    const std::size_t iPedidos = iBytes == 0 ? 1 : iBytes;
    void* p = iAlineacion == 0 ? std::malloc(iPedidos)
                               : std::aligned_alloc(iAlineacion, (iPedidos + iAlineacion - 1) /
                                                                     iAlineacion * iAlineacion);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    iActual += malloc_usable_size(p);
    if (iActual > iPico) {
        iPico = iActual;
    }
    return p;
}

void Liberar(void* p) noexcept {
    if (p != nullptr) {
        iActual -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t iBytes) {
    return Reservar(iBytes);
}
void* operator new[](std::size_t iBytes) {
    return Reservar(iBytes);
}
void operator delete(void* p) noexcept {
    Liberar(p);
}
void operator delete[](void* p) noexcept {
    Liberar(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Liberar(p);
}
// Las de memoria alineada (el búfer del lector empieza en una página).
void* operator new(std::size_t iBytes, std::align_val_t iAlineacion) {
    return Reservar(iBytes, static_cast<std::size_t>(iAlineacion));
}
void* operator new[](std::size_t iBytes, std::align_val_t iAlineacion) {
    return Reservar(iBytes, static_cast<std::size_t>(iAlineacion));
}
void operator delete(void* p, std::align_val_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Liberar(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Liberar(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Liberar(p);
}

namespace velorin::bench {

std::size_t LeerMemoriaActual() {
    return iActual;
}
std::size_t LeerPicoMemoria() {
    return iPico;
}
void ReiniciarPicoMemoria() {
    iPico = iActual;
}

} // namespace velorin::bench
