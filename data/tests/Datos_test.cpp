#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "velorin/BuscarEspecies.h"
#include "velorin/Decodificacion.h"
#include "velorin/LectorCodigos.h"

namespace velorin {
namespace {

// Una fila de la tabla de autor, leída aquí por separado de la herramienta que la convierte.
struct Especie {
    std::string sNombre; // UTF-8
    std::array<std::vector<char>, NumeroCaracteristicas> opciones;
};

std::vector<std::string> Partir(const std::string& s, char c) {
    std::vector<std::string> partes;
    std::stringstream entrada(s);
    for (std::string sParte; std::getline(entrada, sParte, c);) {
        partes.push_back(sParte);
    }
    return partes;
}

std::vector<Especie> LeerTabla() {
    std::ifstream tabla(VELORIN_TABLA);
    std::vector<Especie> especies;
    std::string sLinea;
    std::getline(tabla, sLinea); // cabecera
    while (std::getline(tabla, sLinea)) {
        const std::vector<std::string> celdas = Partir(sLinea, '\t');
        EXPECT_EQ(celdas.size(), 13U) << sLinea;
        Especie especie{celdas.at(0), {}};
        for (int k = 0; k < NumeroCaracteristicas; ++k) {
            auto& opciones = especie.opciones[static_cast<std::size_t>(k)];
            const std::string& sCelda = celdas.at(static_cast<std::size_t>(k) + 1);
            for (int p = 1; p < ContarOpciones(k); ++p) {
                if (sCelda == "*" || std::ranges::count(Partir(sCelda, ','), std::to_string(p)) > 0) {
                    opciones.push_back(static_cast<char>('0' + p));
                }
            }
        }
        especies.push_back(std::move(especie));
    }
    return especies;
}

std::string EnWindows1252(const std::string& sUtf8) {
    std::string sBytes;
    for (std::size_t i = 0; i < sUtf8.size(); i += LargoCaracterUtf8(sUtf8[i])) {
        sBytes.push_back(CodificarWindows1252(LeerPuntoCodigo(
                                                  std::string_view(sUtf8).substr(i, LargoCaracterUtf8(sUtf8[i]))))
                             .value());
    }
    return sBytes;
}

// Cada combinación de las opciones de la especie, como doce dígitos.
std::vector<std::string> Combinaciones(const Especie& especie) {
    std::vector<std::string> combinaciones{""};
    for (const auto& opciones : especie.opciones) {
        std::vector<std::string> siguientes;
        for (const std::string& sPrefijo : combinaciones) {
            for (const char c : opciones) {
                siguientes.push_back(sPrefijo + c);
            }
        }
        combinaciones = std::move(siguientes);
    }
    return combinaciones;
}

PosicionesLista Responder(const std::string& sCodigos) {
    PosicionesLista aPosiciones{};
    for (std::size_t k = 0; k < aPosiciones.size(); ++k) {
        aPosiciones[k] = static_cast<PosicionLista>(sCodigos[k] - '0');
    }
    return aPosiciones;
}

std::string LeerTodo(const std::string& sRuta) {
    std::ifstream entrada(sRuta, std::ios::binary);
    std::ostringstream contenido;
    contenido << entrada.rdbuf();
    return contenido.str();
}

class DatosDelGenero : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        especies_ = new std::vector<Especie>(LeerTabla());
        lineas_ = new std::unordered_set<std::string>();
        LectorCodigos lector(VELORIN_CODIGOS);
        std::string_view sLinea;
        while (lector.LeerLinea(sLinea)) {
            lineas_->emplace(sLinea);
        }
    }
    static void TearDownTestSuite() {
        delete especies_;
        delete lineas_;
    }
    static std::vector<Especie>* especies_;
    static std::unordered_set<std::string>* lineas_;
};

std::vector<Especie>* DatosDelGenero::especies_ = nullptr;
std::unordered_set<std::string>* DatosDelGenero::lineas_ = nullptr;

TEST_F(DatosDelGenero, AlMenosSesentaEspecies) { EXPECT_GE(especies_->size(), 60U); }

TEST_F(DatosDelGenero, CadaCombinacionIdentificaASuEspecie) {
    std::size_t iCombinaciones = 0;
    for (const Especie& especie : *especies_) {
        const std::vector<std::string> combinaciones = Combinaciones(especie);
        for (const std::string& sCodigos : combinaciones) {
            // Con las doce respuestas, una línea se lista solo si tiene exactamente esos códigos.
            EXPECT_TRUE(lineas_->contains(sCodigos + " " + EnWindows1252(especie.sNombre)))
                << especie.sNombre << " " << sCodigos;
        }
        iCombinaciones += combinaciones.size();
        for (const std::string& sCodigos : {combinaciones.front(), combinaciones.back()}) {
            const auto lista = BuscarEspecies(Responder(sCodigos), VELORIN_CODIGOS).Especies;
            EXPECT_EQ(std::ranges::count(lista, especie.sNombre), 1) << especie.sNombre << " " << sCodigos;
        }
    }
    EXPECT_EQ(iCombinaciones, lineas_->size());
}

TEST_F(DatosDelGenero, SinResponderNadaSeListaCadaEspecieUnaVez) {
    const ResultadoBusqueda resultado = BuscarEspecies(PosicionesLista{}, VELORIN_CODIGOS);
    ASSERT_EQ(resultado.Especies.size(), especies_->size());
    for (std::size_t i = 0; i < especies_->size(); ++i) {
        EXPECT_EQ(resultado.Especies[i], (*especies_)[i].sNombre);
    }
    EXPECT_EQ(resultado.sResumen, RedactarResumen(especies_->size()));
}

TEST_F(DatosDelGenero, NingunNombrePrometeQueSeaComestible) {
    for (const Especie& especie : *especies_) {
        for (const char* sPromesa : {"comestible", "buen comestible", "excelente"}) {
            EXPECT_EQ(especie.sNombre.find(sPromesa), std::string::npos) << especie.sNombre;
        }
    }
}

// comprobar no halla errores, y cada aviso es un par indistinguible explicado en el README.
TEST(ComprobacionDelFichero, SinErroresYConCadaAvisoExplicado) {
    const std::string sOrden = std::string("'") + VELORIN_HERRAMIENTA + "' comprobar '" + VELORIN_CODIGOS + "'";
    FILE* tuberia = popen(sOrden.c_str(), "r");
    ASSERT_NE(tuberia, nullptr);
    std::string sSalida;
    for (char sBloque[4096]; std::fgets(sBloque, sizeof sBloque, tuberia) != nullptr;) {
        sSalida += sBloque;
    }
    EXPECT_EQ(pclose(tuberia), 0) << sSalida;
    const std::string sLeeme = LeerTodo(VELORIN_LEEME_DATOS);
    for (const std::string& sLinea : Partir(sSalida, '\n')) {
        EXPECT_EQ(sLinea.find(": error: "), std::string::npos) << sLinea;
        if (sLinea.find(": aviso: ") == std::string::npos) {
            continue;
        }
        ASSERT_NE(sLinea.find(" no se distingue de "), std::string::npos) << sLinea;
        // Los dos nombres van entre comillas angulares.
        const auto a = sLinea.find("\xC2\xAB");
        const auto b = sLinea.find("\xC2\xBB", a);
        const auto c = sLinea.find("\xC2\xAB", b);
        const auto d = sLinea.find("\xC2\xBB", c);
        for (const auto& [iInicio, iFin] : {std::pair{a, b}, std::pair{c, d}}) {
            const std::string sNombre = sLinea.substr(iInicio + 2, iFin - iInicio - 2);
            EXPECT_NE(sLeeme.find(sNombre), std::string::npos) << "el README de data no explica " << sNombre;
        }
    }
}

} // namespace
} // namespace velorin
