// Velocidad de BuscarEspecies frente a una lectura que solo parte el fichero en líneas.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "GeneradorCodigos.h"
#include "MemoriaMonticulo.h"
#include "velorin/BuscarEspecies.h"
#include "velorin/LectorLineas.h"

namespace velorin::bench {
namespace {

struct PatronMedido {
    const char* sNombre;
    PosicionesLista aPosiciones;
};

const PatronMedido kPatrones[] = {
    {"nada", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"una", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"cinco", {2, 3, 0, 0, 1, 0, 0, 0, 0, 0, 3, 3}},
};

struct FicheroMedido {
    std::string sRuta;
    std::size_t iLineas;
    std::size_t iBytes;
};

double MiB(std::size_t iBytes) { return static_cast<double>(iBytes) / (1024.0 * 1024.0); }

void MedirLectura(benchmark::State& estado, const FicheroMedido& fichero) {
    for (auto _ : estado) {
        LectorLineas lector(fichero.sRuta);
        std::string_view sLinea;
        std::size_t iLineas = 0;
        while (lector.LeerLinea(sLinea)) {
            benchmark::DoNotOptimize(sLinea.data());
            ++iLineas;
        }
        benchmark::DoNotOptimize(iLineas);
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * fichero.iBytes));
}

void MedirBusqueda(benchmark::State& estado, const FicheroMedido& fichero,
                   const PatronMedido& patron) {
    std::size_t iEspecies = 0;
    const std::size_t iAntes = LeerMemoriaActual();
    ReiniciarPicoMemoria();
    for (auto _ : estado) {
        const ResultadoBusqueda resultado = BuscarEspecies(patron.aPosiciones, fichero.sRuta);
        iEspecies = resultado.iEspecies;
        benchmark::DoNotOptimize(resultado.Especies.data());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * fichero.iBytes));
    estado.counters["especies"] = static_cast<double>(iEspecies);
    estado.counters["pico_MiB"] = MiB(LeerPicoMemoria() - iAntes);
}

// Informe de consola que, al final, da el cociente de cada búsqueda frente a la lectura.
class InformeCociente : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end()) {
                rendimientos_[run.benchmark_name()] = it->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRendimiento de la búsqueda frente a la lectura sola:\n");
        for (const auto& [sNombre, dRendimiento] : rendimientos_) {
            const std::string sBase = "lectura/sola" + sNombre.substr(sNombre.rfind('/'));
            if (sNombre.starts_with("buscar") && rendimientos_.contains(sBase)) {
                std::printf("  %-32s %8.1f MB/s  %5.1f %% de %8.1f MB/s\n", sNombre.c_str(),
                            dRendimiento / 1e6, 100.0 * dRendimiento / rendimientos_[sBase],
                            rendimientos_[sBase] / 1e6);
            }
        }
    }

private:
    std::map<std::string, double> rendimientos_;
};

} // namespace
} // namespace velorin::bench

int main(int argc, char** argv) {
    using namespace velorin::bench;
    benchmark::Initialize(&argc, argv);
    const auto carpeta = std::filesystem::temp_directory_path() / "velorin_bench";
    std::filesystem::create_directories(carpeta);

    std::vector<FicheroMedido> ficheros;
    for (const std::size_t iLineas : {100'000U, 1'000'000U}) {
        const std::string sRuta = (carpeta / ("codigos_" + std::to_string(iLineas) + ".dat")).string();
        ficheros.push_back({sRuta, iLineas, GenerarFicheroCodigos(sRuta, iLineas)});
    }
    for (const FicheroMedido& fichero : ficheros) {
        const std::string sSufijo = "/" + std::to_string(fichero.iLineas) + "_lineas";
        benchmark::RegisterBenchmark(("lectura/sola" + sSufijo).c_str(), MedirLectura, fichero)
            ->Unit(benchmark::kMillisecond);
        for (const PatronMedido& patron : kPatrones) {
            benchmark::RegisterBenchmark(
                (std::string("buscar_") + patron.sNombre + "/respuestas" + sSufijo).c_str(),
                MedirBusqueda, fichero, patron)
                ->Unit(benchmark::kMillisecond);
        }
    }
    InformeCociente informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    benchmark::Shutdown();
    std::filesystem::remove_all(carpeta);
    return 0;
}
