#pragma once
// Single settings of the logged company read straight from its `conf` row, for code that
// needs one value without the loaded settings. A company without a row reads 0, the empty
// text and False.
#include "framework/core/Decimal.h"

#include <QString>
#include <QVariant>

class ModeloConfig {
public:
    ModeloConfig() = delete;

    // The column of the logged company's row; nothing for an empty name. Only columns the
    // program knows are read, and never a peer password.
    static QVariant LerValor(const QString &coluna);

    static int BloqueioMotoristaEfetivacaoPendente();   // confbloqmotefetpend
    static QString StatusPedidoCarregamento();          // confcarregpvsta
    static Decimal DiferencaCustoEntrada();             // confdifcustoentrada
    static bool UsaAtualizacaoEntrada();                // confusaratualizentrada = "S"
    static bool UsaAtualizacaoPrecoFuturo();            // confusaratualizprecofuturo = "S"
};
