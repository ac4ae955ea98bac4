#pragma once
// The driver settings of the station's fiscal printer, as the user keeps them ("ecf_porta",
// "ecf_tipo", "ecf_velocidade"): the model the driver speaks to (the item of the type box:
// 0 Daruma, 1 Bematech), the port and the speed. The model chooses the road of the tasks that
// differ between the two: the Bematech library's calls, or the driver's own memory files.
#include <QString>

enum class TModeloECF { Daruma = 0, Bematech = 1 };

// What a memory file of the driver (Daruma road) is written for: the memory itself, the SPED
// block C of the period, or the Sintegra records of the month.
enum class TFinalidadeMFD { Memoria, SPED, Sintegra };

struct TConfiguracaoECF {
    TModeloECF modelo = TModeloECF::Daruma;
    QString porta;        // "COM1", a device, ...; empty: the driver's default
    int velocidade = 0;   // baud; 0: the driver's default
};

// The settings from the texts kept: a type that is no known item gives Daruma, a speed that is
// no number gives 0.
TConfiguracaoECF ConfiguracaoECFDeTextos(const QString &porta, const QString &tipo, const QString &velocidade);
// "DARUMA" or "BEMATECH", and the model name the printer reports
QString MarcaModeloECF(TModeloECF modelo);
QString NomeModeloECF(TModeloECF modelo);
// The speeds a serial printer accepts (0 too: the driver's default).
bool VelocidadeValidaECF(int velocidade);
